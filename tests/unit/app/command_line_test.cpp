/*
 * Checks how ParseCommandLine reads argument lists by turning each result into one line of text
 * and comparing it with the expected line. Outcome maps the parsed request, with its file or
 * refusal reason, to that text. The cases cover plain files, "--" making later arguments file
 * names, help or version outweighing a file, and refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace quillon::app {
namespace {

// What the parser made of a command line, in one line: "run", "run FILE", "help", "version" or
// "refused: why".
std::string Outcome(std::vector<std::string_view> arguments) {
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.Asked) {
        case CommandLine::Request::Run:
            // With no file given, FileToLoad is empty and the outcome is a bare "run".
            return line.FileToLoad ? "run " + line.FileToLoad->string() : "run";
        case CommandLine::Request::Help:
            return "help";
        case CommandLine::Request::Version:
            return "version";
        case CommandLine::Request::Refused:
            return "refused: " + line.Refusal;
    }
    // Reached only if Asked holds none of the four requests listed above.
    return "nothing";
}

TEST(CommandLine, OneFileOrAnAnswerAndOddLinesRefused) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{}, "run"},
        {{"frame.dat"}, "run frame.dat"},
        {{"/home/a b/Frame.DXF"}, "run /home/a b/Frame.DXF"},
        {{"-"}, "run -"},
        {{"--", "-frame.dat"}, "run -frame.dat"},
        {{"--", "--help"}, "run --help"},
        {{"frame.dat", "--help"}, "help"},
        {{"-h"}, "help"},
        {{"--version", "--help"}, "version"},
        {{"--verbose", "--help"}, "refused: unknown option --verbose"},
        {{"-platform", "offscreen"}, "refused: unknown option -platform"},
        {{"a.dat", "b.dat"}, "refused: more than one file given"},
        {{"a.dat", "--", "b.dat"}, "refused: more than one file given"},
        {{""}, "refused: an empty file name"},
    };
    for (const auto& [arguments, expected] : cases) {
        // Each argument is shown in brackets, so an empty one or one with spaces stays visible
        // when a case fails: {""} shows as " []".
        std::string shown;
        for (std::string_view argument : arguments) {
            shown += " [" + std::string(argument) + "]";
        }
        EXPECT_EQ(Outcome(arguments), expected) << shown;
    }
}

}  // namespace
}  // namespace quillon::app
