/*
 * Runs one replay script against a Desk, one command at a time, and turns the first mismatch into
 * a failing Outcome. Step takes the next command, records its line for any failure, and hands it
 * to Execute. Execute handles commands that set up files, the clipboard, the clock, queued answers
 * and the start, and passes the rest to Act or Expect. The program's callbacks (OnMessage,
 * OnChooser, OnViewed) record what it showed or consume queued answers, and the expect commands
 * later check those records. Fail and Finish both end in the conclusion, which must not return;
 * abort follows only if it does.
 */
#include "tools/replay/executor.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quillon::replay {

namespace {

// Drops trailing spaces only; "ab  " gives "ab". For an all-space or empty text, find_last_not_of
// yields npos, and npos + 1 wraps to 0, so the whole text is erased.
std::string TrimRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Wraps text in double quotes for failure reasons, escaping newline, tab, quote and backslash so
// each reason stays on one line; a\"b is shown as "a\\\"b".
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The word a script uses for a message kind; every kind other than Error and Information reads as
// "prompt".
std::string KindName(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Error:
            return "error";
        case ui::MessageKind::Information:
            return "info";
        default:
            return "prompt";
    }
}

// Reads the file's bytes unchanged, so CR LF pairs survive; nullopt only when the file cannot be
// opened.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Lines without their line ends (CR LF or LF); a last line without one still counts.
std::vector<std::string> SplitLines(const std::string& content) {
    // A trailing line end adds no empty line: "a\r\nb" and "a\nb\n" both give {"a", "b"}, while
    // "a\n\n" gives {"a", ""} and empty content gives no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::size_t stop = end == std::string::npos ? content.size() : end;
        std::string line = content.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end == std::string::npos ? content.size() : end + 1;
    }
    return lines;
}

// Article and noun for a control kind, spliced into reasons such as "control 5 is a list".
const char* KindName(ui::ControlKind kind) {
    switch (kind) {
        case ui::ControlKind::Edit:
            return "an edit";
        case ui::ControlKind::ListBox:
            return "a list";
        case ui::ControlKind::ComboBox:
            return "a combo box";
        case ui::ControlKind::PushButton:
            return "a push button";
        case ui::ControlKind::CheckBox:
            return "a check box";
        case ui::ControlKind::GroupBox:
            return "a frame";
        case ui::ControlKind::Drawing:
            return "a drawing";
        default:
            return "a static text";
    }
}

}  // namespace

namespace {

// Where settings land with neither folder given; only its appearance during a run counts against
// "expect no-settings".
const std::filesystem::path RootSettings = "/.config";

}  // namespace

std::filesystem::path SettingsFolder(const std::filesystem::path& workingDirectory) {
    // Plain string concatenation beside the working directory: "/tmp/w" gives "/tmp/w-settings".
    return workingDirectory.string() + "-settings";
}

std::filesystem::path HomeFolder(const std::filesystem::path& workingDirectory) {
    // Likewise "/tmp/w" gives "/tmp/w-home".
    return workingDirectory.string() + "-home";
}

Executor::Executor(const Script& script, std::filesystem::path workingDirectory,
                   Conclusion conclude, std::function<void(int)> progress)
    : script_(script),
      workingDirectory_(std::move(workingDirectory)),
      conclude_(std::move(conclude)),
      progress_(std::move(progress)),
      rootSettingsExisted_(std::filesystem::exists(RootSettings)) {}

void Executor::Run() {
    // Ends only through Finish or Fail, both of which conclude and never return.
    while (true) {
        Step();
    }
}

void Executor::Step() {
    // Past the last command the script concludes here and does not return, so the index below is
    // always in range.
    if (next_ >= script_.Commands.size()) {
        Finish();
    }
    const Command& command = script_.Commands[next_++];
    // Kept before anything runs so that any failure inside this command reports its line.
    line_ = command.Line;
    progress_(line_);
    Execute(command);
}

void Executor::Fail(const std::string& reason) {
    // Reports at the line of the command in progress.
    conclude_(Outcome{false, line_, reason});
    std::abort();  // a conclusion always ends the run; reaching here is a runner fault
}

void Executor::Finish() {
    // Messages up to messagesExpected_ were matched by "expect message"; the first one beyond it
    // was shown and never checked.
    if (messagesExpected_ < messages_.size()) {
        const ShownMessage& shown = messages_[messagesExpected_];
        Fail("the message " + Quote(shown.Caption) + " " + KindName(shown.Kind) + " " +
             Quote(shown.Text) + " was shown and never expected");
    }
    // Queued prompt and chooser answers that no dialog consumed also fail the script.
    if (!answers_.empty()) {
        Fail("an answer for a prompt is still queued at the end");
    }
    if (!choices_.empty()) {
        Fail("an answer for a file chooser is still queued at the end");
    }
    // A default Outcome is a pass.
    conclude_(Outcome{});
    std::abort();
}

std::string Executor::Expand(const std::string& text) const {
    const std::string marker = "{WD}";
    const std::string directory = workingDirectory_.string();
    std::string expanded;
    std::size_t start = 0;
    // Replaces each "{WD}" with the working directory: with "/tmp/w", "{WD}/a {WD}" becomes
    // "/tmp/w/a /tmp/w". The search resumes after each marker.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, start)) {
        expanded += text.substr(start, at - start) + directory;
        start = at + marker.size();
    }
    return expanded + text.substr(start);
}

std::filesystem::path Executor::InWorkingDirectory(const std::string& path) const {
    std::filesystem::path expanded(Expand(path));
    // Absolute paths, including those produced by "{WD}", stay as they are; "out/a" becomes the
    // working directory joined with "out/a".
    return expanded.is_absolute() ? expanded : workingDirectory_ / expanded;
}

std::filesystem::path Executor::Fixture(const std::string& path) const {
    // Fixtures sit beside the script file; as with any filesystem path join, an absolute argument
    // replaces that folder.
    return script_.File.parent_path() / path;
}

void Executor::Execute(const Command& command) {
    const auto& args = command.Arguments;
    const std::string& name = command.Name;
    // Anything named "expect ..." is a check; the remaining names here prepare state, and those
    // left over go to Act.
    if (name.starts_with("expect ")) {
        Expect(command);
    } else if (name == "write" || name == "copy" || name == "mkdir" || name == "fifo") {
        // The target is the first argument, except for copy, whose first argument is the fixture
        // and whose second is the target.
        std::filesystem::path target = InWorkingDirectory(args[0].Text);
        if (name == "copy") {
            target = InWorkingDirectory(args[1].Text);
        }
        std::error_code error;
        // mkdir creates the target itself; the other commands only need its parent to exist.
        std::filesystem::create_directories(name == "mkdir" ? target : target.parent_path(), error);
        if (name == "write") {
            // An ofstream failure sets no error code; the existence check below catches it.
            std::ofstream(target, std::ios::binary) << args[1].Text;
        } else if (name == "copy") {
            std::filesystem::copy_file(Fixture(args[0].Text), target,
                                       std::filesystem::copy_options::overwrite_existing, error);
        } else if (name == "fifo" && mkfifo(target.c_str(), 0666) != 0) {
            error.assign(errno, std::generic_category());
        }
        if (error || !std::filesystem::exists(target)) {
            Fail("cannot " + name + " " + target.string() +
                 (error ? ": " + error.message() : std::string()));
        }
    } else if (name == "unset") {
        // The runner took it away before the program started.
    } else if (name == "clipboard") {
        desk_->SetClipboard(args[0].Text);
    } else if (name == "clock") {
        // From here on the program's clock reports this fixed time instead of the system time.
        clock_.Fixed = ParseClock(command);
    } else if (name == "start" || name == "installed") {
        // A recorded exit code or an open dialog both mean the program has already run.
        if (exitCode_ || desk_->TopDialog() != 0) {
            Fail("the program has already been started");
        }
        if (name == "installed") {
            // Only recorded; it takes effect at a later "start", so "installed" must come before
            // it.
            installedData_ = Fixture(args[0].Text);
        } else {
            // The file as the command line names it: a relative path stays relative to the
            // program's working directory.
            app::StartOptions options;
            options.InstalledData = installedData_;
            if (!args.empty()) {
                // Expanded but not joined to the working directory, so that the program resolves
                // it itself.
                options.FileToLoad = Expand(args[0].Text);
            }
            // Desk::Start returns only when the main dialog ends; its code is kept for "expect
            // exit".
            exitCode_ = desk_->Start(clock_, options);
        }
    } else if (name == "answer") {
        // Answers are consumed first in, first out by OnMessage; any word but "yes" or "no" closes
        // the prompt.
        answers_.push_back(args[0].Text == "yes"  ? ui::MessageAnswer::Yes
                           : args[0].Text == "no" ? ui::MessageAnswer::No
                                                  : ui::MessageAnswer::Close);
    } else if (name == "choose") {
        // A quoted argument names a file in the working directory; a bare word queues an answer
        // that picks no file.
        if (args[0].Quoted) {
            choices_.push_back(InWorkingDirectory(args[0].Text).lexically_normal().string());
        } else {
            choices_.push_back(std::nullopt);
        }
    } else {
        Act(command);
    }
}

ControlView Executor::Existing(int controlId) {
    int top = desk_->TopDialog();
    // Fails before reading the control, so a missing dialog is reported as such rather than as a
    // missing control.
    if (top == 0) {
        Fail("no dialog is open");
    }
    std::optional<ControlView> view = desk_->Read(controlId);
    if (!view) {
        Fail("control " + std::to_string(controlId) + " is not in the topmost dialog (" +
             std::to_string(top) + ")");
    }
    return *view;
}

ControlView Executor::Usable(int controlId, std::initializer_list<ui::ControlKind> kinds) {
    ControlView view = Existing(controlId);
    bool kindFits = false;
    // Checks run in order (kind, then visibility, then enabled), and the first one that fails
    // names the reason. This keeps Desk's rule that actions are only asked of enabled, visible
    // controls.
    for (ui::ControlKind kind : kinds) {
        kindFits = kindFits || view.Kind == kind;
    }
    if (!kindFits) {
        Fail("control " + std::to_string(controlId) + " is " + KindName(view.Kind));
    }
    if (!view.Visible) {
        Fail("control " + std::to_string(controlId) + " is not visible");
    }
    if (!view.Enabled) {
        Fail("control " + std::to_string(controlId) + " is disabled");
    }
    return view;
}

void Executor::Act(const Command& command) {
    const auto& args = command.Arguments;
    const std::string& name = command.Name;
    if (name == "close") {
        // Close takes no control id, so it is handled before the id argument is parsed.
        if (desk_->TopDialog() == 0) {
            Fail("no dialog is open");
        }
        desk_->Close();
        return;
    }
    int id = ParseNumber(args[0], command.Line);
    if (name == "type" || name == "paste" || name == "erase") {
        Usable(id, {ui::ControlKind::Edit});
        if (name == "type") {
            desk_->Type(id, args[1].Text);
        } else if (name == "paste") {
            desk_->Paste(id, args[1].Text);
        } else {
            desk_->Erase(id, ParseNumber(args[1], command.Line));
        }
    } else if (name == "select") {
        ControlView view = Usable(id, {ui::ControlKind::ListBox, ui::ControlKind::ComboBox});
        int item = ParseNumber(args[1], command.Line);
        // Items count from 1: with Count 3, items 1 to 3 are accepted and 0 or 4 fails.
        if (item < 1 || item > view.Count) {
            Fail("control " + std::to_string(id) + " has no item " + std::to_string(item) +
                 " (it has " + std::to_string(view.Count) + ")");
        }
        desk_->Select(id, item);
    } else if (name == "click") {
        Usable(id, {ui::ControlKind::PushButton, ui::ControlKind::CheckBox});
        desk_->Click(id);
    } else if (name == "menu") {
        const ControlView view = Usable(id, {ui::ControlKind::ListBox});
        // Desk::Menu expects an item the menu has, so its presence is checked against what the
        // control shows.
        if (std::find(view.MenuItems.begin(), view.MenuItems.end(), args[1].Text) ==
            view.MenuItems.end()) {
            Fail("control " + std::to_string(id) + " has no menu item " + Quote(args[1].Text));
        }
        desk_->Menu(id, args[1].Text);
    } else if (name == "wheel") {
        Usable(id, {ui::ControlKind::ListBox, ui::ControlKind::ComboBox});
        desk_->Wheel(id, ParseNumber(args[1], command.Line));
    }
}

void Executor::Expect(const Command& command) {
    const auto& args = command.Arguments;
    const std::string& what = command.Name.substr(std::string("expect ").size());
    if (what == "dialog") {
        // "none" stands for 0, the Desk's value when no dialog is open.
        int expected = args[0].Text == "none" ? 0 : ParseNumber(args[0], command.Line);
        int top = desk_->TopDialog();
        if (top != expected) {
            Fail("the topmost dialog is " + (top == 0 ? std::string("none") : std::to_string(top)) +
                 ", not " + args[0].Text);
        }
    } else if (what == "message") {
        // Messages are matched in the order they were shown; messagesExpected_ is the cursor into
        // messages_.
        if (messagesExpected_ >= messages_.size()) {
            Fail("no message was shown (expected " + Quote(args[2].Text) + ")");
        }
        const ShownMessage& shown = messages_[messagesExpected_++];
        // The caption and text may contain "{WD}"; the kind is compared by its word, such as
        // "info".
        if (shown.Caption != Expand(args[0].Text) || KindName(shown.Kind) != args[1].Text ||
            shown.Text != Expand(args[2].Text)) {
            Fail("the message was " + Quote(shown.Caption) + " " + KindName(shown.Kind) + " " +
                 Quote(shown.Text) + ", not " + Quote(args[0].Text) + " " + args[1].Text + " " +
                 Quote(args[2].Text));
        }
    } else if (what == "no-message") {
        // Passes only when every message shown so far has been matched.
        if (messagesExpected_ < messages_.size()) {
            const ShownMessage& shown = messages_[messagesExpected_];
            Fail("the message " + Quote(shown.Caption) + " " + Quote(shown.Text) +
                 " was shown and not expected");
        }
    } else if (what == "viewed") {
        std::filesystem::path expected = InWorkingDirectory(args[0].Text).lexically_normal();
        bool found = false;
        for (const auto& file : viewed_) {
            // Any viewer start since the last check may match; paths are resolved and normalized
            // on both sides first.
            found = found || InWorkingDirectory(file.string()).lexically_normal() == expected;
        }
        if (!found) {
            Fail("the viewer was not started on " + expected.string() + " since the last check");
        }
        // Reached only on a match, so each check sees only the viewer starts that came after the
        // previous one.
        viewed_.clear();
    } else if (what == "chooser-folder") {
        // Where a chooser opens, with or without a separator at its end.
        const auto folder = [](const std::filesystem::path& path) {
            const std::filesystem::path normal = path.lexically_normal();
            // A trailing separator leaves no filename, so "/a/b/" falls back to "/a/b" and
            // compares equal to "/a/b".
            return normal.has_filename() ? normal : normal.parent_path();
        };
        const std::filesystem::path expected = folder(InWorkingDirectory(args[0].Text));
        // chooserFolder_ is never cleared, so this checks the most recently opened chooser.
        if (!chooserFolder_) {
            Fail("no file chooser was opened");
        }
        if (folder(*chooserFolder_) != expected) {
            Fail("the file chooser opened in " + chooserFolder_->string() + ", not " +
                 expected.string());
        }
    } else if (what == "exit") {
        int expected = ParseNumber(args[0], command.Line);
        // exitCode_ is set only after Desk::Start returns.
        if (!exitCode_) {
            Fail("the main dialog has not ended");
        }
        if (*exitCode_ != expected) {
            Fail("the main dialog ended with " + std::to_string(*exitCode_) + ", not " +
                 std::to_string(expected));
        }
    } else if (what == "clipboard") {
        const std::string held = desk_->ClipboardText();
        if (held != args[0].Text) {
            Fail("the clipboard holds " + Quote(held) + ", not " + Quote(args[0].Text));
        }
    } else if (what == "no-settings") {
        ExpectNoSettings();
    } else if (what == "file" || what == "line" || what == "lines" || what == "no-file" ||
               what == "picture") {
        ExpectFile(command);
    } else {
        ExpectControl(command);
    }
}

void Executor::ExpectControl(const Command& command) {
    const auto& args = command.Arguments;
    const std::string what = command.Name.substr(std::string("expect ").size());
    // These four checks take a list of control ids and test each one; the others take one id
    // followed by values.
    const bool enabling = what == "enabled" || what == "disabled";
    if (enabling || what == "image" || what == "no-image") {
        const bool wanted = what == "enabled" || what == "image";
        for (const Token& token : args) {
            int id = ParseNumber(token, command.Line);
            const ControlView view = Existing(id);
            if ((enabling ? view.Enabled : view.ShowsImage) != wanted) {
                Fail("control " + std::to_string(id) +
                     (enabling ? " is not " + what
                               : (wanted ? " shows no image" : " shows an image")));
            }
        }
        return;
    }
    int id = ParseNumber(args[0], command.Line);
    ControlView view = Existing(id);
    auto compare = [&](const std::string& shown, const std::string& expected,
                       const std::string& label) {
        // Both sides lose trailing spaces, and only the expected side is expanded.
        if (TrimRight(shown) != TrimRight(Expand(expected))) {
            Fail(label + " shows " + Quote(shown) + ", not " + Quote(Expand(expected)));
        }
    };
    const std::string control = "control " + std::to_string(id);
    if (what == "text") {
        compare(view.Text, args[1].Text, control);
    } else if (what == "checked" || what == "unchecked") {
        if (view.Checked != (what == "checked")) {
            Fail(control + " is not " + what);
        }
    } else if (what == "selected") {
        int expected = ParseNumber(args[1], command.Line);
        if (view.Selected != expected) {
            Fail(control + " has item " + std::to_string(view.Selected) + " selected, not " +
                 std::to_string(expected));
        }
    } else if (what == "count") {
        int expected = ParseNumber(args[1], command.Line);
        if (view.Count != expected) {
            Fail(control + " has " + std::to_string(view.Count) + " items, not " +
                 std::to_string(expected));
        }
    } else if (what == "item") {
        int item = ParseNumber(args[1], command.Line);
        if (item < 1 || item > view.Count) {
            Fail(control + " has no item " + std::to_string(item));
        }
        // Item text is asked of the Desk separately; the view only carries the count.
        compare(desk_->ItemText(id, item), args[2].Text, control + " item " + std::to_string(item));
    } else if (what == "segments" || what == "labels" || what == "ringed") {
        if (view.Kind != ui::ControlKind::Drawing) {
            Fail(control + " is " + KindName(view.Kind));
        }
        if (what == "ringed") {
            if (view.Ringed != args[1].Text) {
                Fail(control + " rings " + (view.Ringed.empty() ? "nothing" : Quote(view.Ringed)) +
                     ", not " + (args[1].Text.empty() ? "nothing" : Quote(args[1].Text)));
            }
            return;
        }
        if (what == "segments") {
            const int expected = ParseNumber(args[1], command.Line);
            if (view.Segments != expected) {
                Fail(control + " draws " + std::to_string(view.Segments) + " segments, not " +
                     std::to_string(expected));
            }
            return;
        }
        std::string shown;
        std::string expected;
        // Each label becomes a space and its quoted text, so labels A and B read ` "A" "B"`;
        // comparing the joined strings checks both the order and the number of labels.
        for (const std::string& label : view.Labels) {
            shown += " " + Quote(label);
        }
        for (std::size_t i = 1; i < args.size(); ++i) {
            expected += " " + Quote(Expand(args[i].Text));
        }
        if (shown != expected) {
            Fail(control + " labels" + (shown.empty() ? " nothing" : shown) + ", not" +
                 (expected.empty() ? " nothing" : expected));
        }
    } else if (what == "items") {
        // Every argument after the control id is one expected item, so the count must match before
        // the items are compared.
        int expected = static_cast<int>(args.size()) - 1;
        if (view.Count != expected) {
            Fail(control + " has " + std::to_string(view.Count) + " items, not " +
                 std::to_string(expected));
        }
        for (int item = 1; item <= expected; ++item) {
            compare(desk_->ItemText(id, item), args[static_cast<std::size_t>(item)].Text,
                    control + " item " + std::to_string(item));
        }
    }
}

void Executor::ExpectFile(const Command& command) {
    const auto& args = command.Arguments;
    const std::string what = command.Name.substr(std::string("expect ").size());
    std::filesystem::path file = InWorkingDirectory(args[0].Text);
    // Read before branching, since every kind except "no-file" needs the content.
    std::optional<std::string> content = ReadWhole(file);
    if (what == "no-file") {
        // A name the system cannot take names no file.
        std::error_code error;
        // The error-code overload keeps an invalid name from throwing; it counts as no file.
        if (std::filesystem::exists(file, error)) {
            Fail(file.string() + " exists");
        }
        return;
    }
    if (!content) {
        Fail("cannot read " + file.string());
    }
    // Each backend paints in its own way; what they share is that a picture was written.
    if (what == "picture") {
        if (content->empty()) {
            Fail(file.string() + " is empty");
        }
        return;
    }
    if (what == "file") {
        std::optional<std::string> fixture = ReadWhole(Fixture(args[1].Text));
        if (!fixture) {
            Fail("cannot read the fixture " + Fixture(args[1].Text).string());
        }
        std::vector<std::string> have = SplitLines(*content);
        std::vector<std::string> want = SplitLines(Expand(*fixture));
        // The raw bytes decide whether the files match; the split lines only locate the first
        // difference.
        if (*content != Expand(*fixture)) {
            std::size_t line = 0;
            while (line < have.size() && line < want.size() && have[line] == want[line]) {
                ++line;
            }
            std::string where = "line " + std::to_string(line + 1) + ": ";
            // When every shared line is equal, the difference lies in the length or only in CR LF
            // against LF, which the split hides.
            if (line < have.size() && line < want.size()) {
                where += Quote(have[line]) + ", expected " + Quote(want[line]);
            } else {
                where += "the files differ in length or line ends";
            }
            Fail(file.string() + " differs from " + args[1].Text + " at " + where);
        }
        return;
    }
    std::vector<std::string> lines = SplitLines(*content);
    int number = ParseNumber(args[1], command.Line);
    // "lines" compares the count, which counts a trailing line end as no extra line; "line" picks
    // line number, counted from 1.
    if (what == "lines") {
        if (static_cast<int>(lines.size()) != number) {
            Fail(file.string() + " has " + std::to_string(lines.size()) + " lines, not " +
                 std::to_string(number));
        }
    } else if (number < 1 || number > static_cast<int>(lines.size())) {
        Fail(file.string() + " has no line " + std::to_string(number));
    } else if (lines[static_cast<std::size_t>(number - 1)] != Expand(args[2].Text)) {
        Fail("line " + std::to_string(number) + " of " + file.string() + " is " +
             Quote(lines[static_cast<std::size_t>(number - 1)]) + ", not " +
             Quote(Expand(args[2].Text)));
    }
}

// A file in the script's settings or home folder is state that the program or its toolkit kept;
// so is a /.config made where neither folder was given.
void Executor::ExpectNoSettings() {
    for (const std::filesystem::path& folder :
         {SettingsFolder(workingDirectory_), HomeFolder(workingDirectory_)}) {
        std::error_code error;
        // A folder that cannot be opened, such as one never made, sets the error and yields no
        // entries.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            // Empty directories are allowed; only a file counts as written state.
            if (!entry.is_directory()) {
                Fail("the file " + entry.path().string() + " was written");
            }
        }
    }
    if (!rootSettingsExisted_ && std::filesystem::exists(RootSettings)) {
        Fail(RootSettings.string() + " was made");
    }
}

ui::MessageAnswer Executor::OnMessage(std::string_view caption, std::string_view text,
                                      ui::MessageKind kind) {
    // Every message is recorded for the expect checks, prompts included.
    messages_.push_back(ShownMessage{std::string(caption), std::string(text), kind});
    if (kind != ui::MessageKind::Prompt) {
        // Error and information messages need no queued answer.
        return ui::MessageAnswer::Ok;
    }
    if (answers_.empty()) {
        Fail("the prompt " + Quote(std::string(text)) + " appeared with no answer queued");
    }
    // The oldest queued answer goes to this prompt.
    ui::MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> Executor::OnChooser(const ui::FileChooserRequest& request) {
    if (choices_.empty()) {
        Fail("the file chooser " + Quote(request.Title) + " appeared with no answer queued");
    }
    // Remembered for "expect chooser-folder" before the queued answer is consumed.
    chooserFolder_ = request.InitialFolder;
    std::optional<std::string> choice = choices_.front();
    choices_.pop_front();
    return choice;
}

void Executor::OnViewed(const std::filesystem::path& file) {
    // Collected until an "expect viewed" check matches one of them and clears the list.
    viewed_.push_back(file);
}

}  // namespace quillon::replay
