#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ui/platform_services.h"

namespace quillon::replay {

// A word as written, or the text of a double-quoted argument with its escapes resolved.
struct Token {
    bool Quoted = false;
    std::string Text;
};

struct Command {
    int Line = 0;
    std::string Name;  // "type", "expect text", ...
    std::vector<Token> Arguments;
};

struct Script {
    std::filesystem::path File;
    std::vector<Command> Commands;
};

// A script that cannot be read or parsed; Line is 0 when the file itself could not be read.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(int line, const std::string& reason) : std::runtime_error(reason), Line(line) {}
    int Line;
};

// Reads and checks a whole script before anything of it runs: every command must be known and
// have arguments of the right shape.
Script ParseScript(const std::filesystem::path& file);
Script ParseScriptText(const std::filesystem::path& file, const std::string& text);

// Splits one line into tokens; '#' outside quotes starts a comment.
std::vector<Token> SplitLine(const std::string& line, int lineNumber);

// Argument readers shared by the parser's checks and the commands that run.
int ParseNumber(const Token& token, int line);
// The local time of a clock command: DD/MM/YYYY HH:MM:SS.
ui::LocalTime ParseClock(const Command& command);

}  // namespace quillon::replay
