/*
 * Turns the arguments after the program's name into one CommandLine, stopping at the first
 * argument that settles the outcome; Settled builds those outcomes, so a file named before them is
 * dropped.
 */
#include "app/command_line.h"

#include <utility>

namespace quillon::app {

namespace {

CommandLine Settled(CommandLine::Request asked, std::string refusal = {}) {
    CommandLine line;
    line.Asked = asked;
    line.Refusal = std::move(refusal);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        // A lone "-" is not an option and is taken as a file name; after "--" nothing is an
        // option, so "--help" there names a file.
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (option && (argument == "--help" || argument == "-h")) {
            // Arguments are decided in order: "a.dat --help" gives Help, but "--bogus --help" is
            // refused at "--bogus".
            return Settled(CommandLine::Request::Help);
        }
        if (option && argument == "--version") {
            return Settled(CommandLine::Request::Version);
        }
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option) {
            return Settled(CommandLine::Request::Refused,
                           "unknown option " + std::string(argument));
        } else if (argument.empty()) {
            return Settled(CommandLine::Request::Refused, "an empty file name");
        } else if (line.FileToLoad) {
            return Settled(CommandLine::Request::Refused, "more than one file given");
        } else {
            line.FileToLoad = argument;
        }
    }
    return line;
}

}  // namespace quillon::app
