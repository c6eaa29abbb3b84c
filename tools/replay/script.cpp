/*
 * Turns a script's text into Commands, checking every line before anything runs. Each line is
 * split into bare and quoted tokens, and a leading "expect" joins its next word to the command's
 * name. The name is looked up in a table of argument shapes. The arguments are then checked by
 * count and kind against that shape and, for a few commands, by value. Each error is thrown as a
 * ScriptError carrying the line number, so the first bad line ends the parse.
 */
#include "tools/replay/script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace quillon::replay {

namespace {

// The shape of a command's arguments: N a number, T a quoted text, W a bare word, P a path
// (bare word or quoted); a trailing '*' repeats the last shape one or more times, a trailing '?'
// makes it optional.
const std::map<std::string, std::string>& Shapes() {
    // Names of expect commands contain a space, because the parser joins "expect" with the word
    // after it before looking the name up here.
    static const std::map<std::string, std::string> shapes = {
        {"write", "PT"},
        {"copy", "PP"},
        {"mkdir", "P"},
        {"fifo", "P"},
        {"clock", "WW"},
        {"unset", "W"},
        {"installed", "P"},
        {"start", "P?"},
        {"type", "NT"},
        {"erase", "NN"},
        {"paste", "NT"},
        {"select", "NN"},
        {"click", "N"},
        {"wheel", "NN"},
        {"close", ""},
        {"menu", "NT"},
        {"clipboard", "T"},
        {"answer", "W"},
        {"choose", "P"},
        {"expect dialog", "W"},
        {"expect text", "NT"},
        {"expect enabled", "N*"},
        {"expect disabled", "N*"},
        {"expect image", "N*"},
        {"expect no-image", "N*"},
        {"expect checked", "N"},
        {"expect unchecked", "N"},
        {"expect selected", "NN"},
        {"expect count", "NN"},
        {"expect item", "NNT"},
        {"expect items", "NT*"},
        {"expect segments", "NN"},
        {"expect labels", "NT*"},
        {"expect ringed", "NT"},
        {"expect picture", "P"},
        {"expect message", "TWT"},
        {"expect no-message", ""},
        {"expect file", "PP"},
        {"expect line", "PNT"},
        {"expect lines", "PN"},
        {"expect no-file", "P"},
        {"expect no-settings", ""},
        {"expect viewed", "T"},
        {"expect chooser-folder", "T"},
        {"expect exit", "N"},
        {"expect clipboard", "T"},
    };
    return shapes;
}

// A number that does not parse throws its own error, which names the text, instead of returning
// false. A path accepts a bare or a quoted token.
bool Fits(char shape, const Token& token, int line) {
    switch (shape) {
        case 'N':
            ParseNumber(token, line);
            return true;
        case 'T':
            return token.Quoted;
        case 'W':
            return !token.Quoted;
        default:
            return true;
    }
}

std::string Describe(char shape) {
    switch (shape) {
        case 'N':
            return "a number";
        case 'T':
            return "a quoted text";
        case 'W':
            return "a word";
        default:
            return "a path";
    }
}

// For "NT*", fixed is 1 and at least 2 arguments are needed: the first a number, all the rest
// quoted texts. For "P?", fixed is 0 and 0 or 1 paths fit. For "", no arguments fit.
void CheckArguments(const Command& command, const std::string& shape) {
    std::size_t fixed = shape.size();
    const bool repeats = !shape.empty() && shape.back() == '*';
    const bool optional = !shape.empty() && shape.back() == '?';
    if (repeats || optional) {
        fixed -= 2;  // the last shape and its mark: a repeated one appears at least once
    }
    const std::size_t count = command.Arguments.size();
    const bool countFits = repeats    ? count >= fixed + 1
                           : optional ? count == fixed || count == fixed + 1
                                      : count == fixed;
    if (!countFits) {
        const std::string wanted = repeats ? "at least " + std::to_string(fixed + 1)
                                   : optional
                                       ? std::to_string(fixed) + " or " + std::to_string(fixed + 1)
                                       : std::to_string(fixed);
        throw ScriptError(command.Line, "'" + command.Name + "' takes " + wanted +
                                            " argument(s), not " + std::to_string(count));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Arguments past the fixed ones take the repeated or optional shape, which stands at index
        // fixed.
        char wanted = i < fixed ? shape[i] : shape[fixed];
        if (!Fits(wanted, command.Arguments[i], command.Line)) {
            throw ScriptError(command.Line, "argument " + std::to_string(i + 1) + " of '" +
                                                command.Name + "' must be " + Describe(wanted));
        }
    }
}

// Runs after CheckArguments, so every index read here exists.
void CheckWords(const Command& command) {
    auto word = [&](std::size_t i) { return command.Arguments[i].Text; };
    auto fail = [&](const std::string& reason) { throw ScriptError(command.Line, reason); };
    if (command.Name == "answer" && word(0) != "yes" && word(0) != "no" && word(0) != "close") {
        fail("'answer' takes yes, no or close, not '" + word(0) + "'");
    }
    // A path must be quoted here, because the bare word cancel means giving up.
    if (command.Name == "choose" && !command.Arguments[0].Quoted && word(0) != "cancel") {
        fail("'choose' takes a quoted path or cancel, not '" + word(0) + "'");
    }
    if (command.Name == "expect message" && word(1) != "error" && word(1) != "info" &&
        word(1) != "prompt") {
        fail("a message kind is error, info or prompt, not '" + word(1) + "'");
    }
    if (command.Name == "clock") {
        // Parsed only to check it; the time itself is read again when the command runs.
        ParseClock(command);
    }
    if (command.Name == "expect dialog" && word(0) != "none") {
        ParseNumber(command.Arguments[0], command.Line);
    }
}

}  // namespace

// Accepts decimal digits with an optional leading minus, and nothing else. "12a" stops at 'a',
// "+3" and quoted numbers are refused, and values outside int fail with out of range.
int ParseNumber(const Token& token, int line) {
    int value = 0;
    const std::string& text = token.Text;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (token.Quoted || text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw ScriptError(line, "'" + text + "' is not a decimal number");
    }
    return value;
}

// The two words are joined by one space and compared position by position with the pattern, so
// every number has its full width with leading zeros. The day is only checked to lie between 1 and
// 31, whatever the month.
ui::LocalTime ParseClock(const Command& command) {
    const std::string text = command.Arguments[0].Text + " " + command.Arguments[1].Text;
    // Fixed positions: DD/MM/YYYY HH:MM:SS
    const char* pattern = "99/99/9999 99:99:99";
    bool fits = text.size() == std::char_traits<char>::length(pattern);
    for (std::size_t i = 0; fits && i < text.size(); ++i) {
        fits = pattern[i] == '9' ? (text[i] >= '0' && text[i] <= '9') : text[i] == pattern[i];
    }
    if (!fits) {
        throw ScriptError(command.Line,
                          "a clock is written DD/MM/YYYY HH:MM:SS, not '" + text + "'");
    }
    auto number = [&](std::size_t at, std::size_t length) {
        // Cannot fail, because each position read has been checked as a digit.
        return std::stoi(text.substr(at, length));
    };
    ui::LocalTime time{number(0, 2),  number(3, 2),  number(6, 4),
                       number(11, 2), number(14, 2), number(17, 2)};
    if (time.Day < 1 || time.Day > 31 || time.Month < 1 || time.Month > 12 || time.Hour > 23 ||
        time.Minute > 59 || time.Second > 59) {
        throw ScriptError(command.Line, "'" + text + "' is not a valid date and time");
    }
    return time;
}

// Blanks separate tokens, and a '#' starts a comment only outside a quote. A word ends at a blank;
// a quote inside a word, as in ab"c, is an error, and so is a text run on into a word, as in "a"b.
std::vector<Token> SplitLine(const std::string& line, int lineNumber) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{true, {}};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash ending the line leaves the text unclosed, which is then reported
                    // as a missing closing quote.
                    if (i >= line.size()) {
                        break;
                    }
                    char e = line[i++];
                    if (e == 'n') {
                        token.Text += '\n';
                    } else if (e == 't') {
                        token.Text += '\t';
                    } else if (e == '"' || e == '\\') {
                        token.Text += e;
                    } else {
                        throw ScriptError(lineNumber,
                                          std::string("unknown escape \\") + e +
                                              " in a text (use \\\", \\\\, \\n or \\t)");
                    }
                } else {
                    token.Text += d;
                }
            }
            if (!closed) {
                throw ScriptError(lineNumber, "a text has no closing quote");
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                throw ScriptError(lineNumber, "a text must be followed by a blank");
            }
            tokens.push_back(std::move(token));
        } else {
            std::size_t end = line.find_first_of(" \t\r\"", i);
            if (end != std::string::npos && line[end] == '"') {
                throw ScriptError(lineNumber, "a quote inside a word");
            }
            end = end == std::string::npos ? line.size() : end;
            tokens.push_back(Token{false, line.substr(i, end - i)});
            i = end;
        }
    }
    return tokens;
}

Script ParseScriptText(const std::filesystem::path& file, const std::string& text) {
    Script script{file, {}};
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Line numbers count every line, blank and comment lines too, so errors point at the file's
    // own lines. A carriage return before the newline is skipped as a blank.
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::vector<Token> tokens = SplitLine(line, lineNumber);
        if (tokens.empty()) {
            continue;
        }
        if (tokens.front().Quoted) {
            throw ScriptError(lineNumber, "a line must begin with a command");
        }
        // A quoted word after "expect" is refused, so the name is always built from a bare word.
        Command command{lineNumber, tokens.front().Text, {}};
        std::size_t first = 1;
        if (command.Name == "expect") {
            if (tokens.size() < 2 || tokens[1].Quoted) {
                throw ScriptError(lineNumber, "'expect' needs what to expect");
            }
            command.Name += " " + tokens[1].Text;
            first = 2;
        }
        auto shape = Shapes().find(command.Name);
        if (shape == Shapes().end()) {
            throw ScriptError(lineNumber, "unknown command '" + command.Name + "'");
        }
        command.Arguments.assign(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.end());
        CheckArguments(command, shape->second);
        CheckWords(command);
        script.Commands.push_back(std::move(command));
    }
    return script;
}

Script ParseScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ScriptError(0, "cannot read the script");
    }
    std::ostringstream content;
    content << in.rdbuf();
    return ParseScriptText(file, content.str());
}

}  // namespace quillon::replay
