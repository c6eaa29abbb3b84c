#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillon::app {

// What `quillon` is asked to do by its arguments.
struct CommandLine {
    enum class Request { Run, Help, Version, Refused };
    Request Asked = Request::Run;
    std::optional<std::filesystem::path> FileToLoad;  // for Run: the file to start with, if any
    std::string Refusal;                              // for Refused: what is wrong, in one line
};

inline constexpr std::string_view CommandLineUsage =
    "usage: quillon [--help | --version] [--] [FILE]\n";

inline constexpr std::string_view CommandLineHelp =
    "Starts Quillon in the current folder.\n"
    "With FILE, a Geometry File (.dat) or a drawing (.dxf), Quillon starts with it loaded as\n"
    "LOAD loads it; a file that cannot be loaded is named in a message, and Quillon starts with\n"
    "the empty problem. A relative FILE is taken from the current folder; after --, FILE may\n"
    "start with a dash.\n"
    "\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Exit status: 0 when the main dialog ended or help or version was printed; 1 when Quillon\n"
    "could not start (no display); 2 when the command line is wrong.\n";

// The arguments after the program's name, read in order until one settles the matter: --help
// (-h) or --version is answered; an unknown option (before "--", an argument that starts with a
// dash and is not a lone "-"), a second file or an empty argument is refused.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

}  // namespace quillon::app
