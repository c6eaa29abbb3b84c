#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/replay/desk.h"
#include "tools/replay/script.h"
#include "ui/platform_services.h"

namespace quillon::replay {

// The folders the runner gives the program beside its working directory, both empty at the
// start: its settings folder (XDG_CONFIG_HOME) and its home folder (HOME), so that no script
// reads or changes those of the machine it runs on.
std::filesystem::path SettingsFolder(const std::filesystem::path& workingDirectory);
std::filesystem::path HomeFolder(const std::filesystem::path& workingDirectory);

struct Outcome {
    bool Passed = true;
    int Line = 0;
    std::string Reason;
};

// Runs the commands of one script in order against a desk. The program's own waits (a dialog,
// a message box, a file chooser, the viewer) call back into it; the end of the script, or the
// first failure, is handed to the conclusion, which does not return: whatever the program was
// doing is abandoned there.
class Executor {
  public:
    using Conclusion = std::function<void(const Outcome&)>;

    Executor(const Script& script, std::filesystem::path workingDirectory, Conclusion conclude,
             std::function<void(int line)> progress);

    void SetDesk(Desk& desk) { desk_ = &desk; }

    // Runs the script to its end.
    [[noreturn]] void Run();
    // Runs the next command; at the end of the script concludes.
    void Step();

    ui::MessageAnswer OnMessage(std::string_view caption, std::string_view text,
                                ui::MessageKind kind);
    std::optional<std::string> OnChooser(const ui::FileChooserRequest& request);
    void OnViewed(const std::filesystem::path& file);

    ui::Clock& ProgramClock() { return clock_; }

  private:
    struct ShownMessage {
        std::string Caption;
        std::string Text;
        ui::MessageKind Kind;
    };

    class ScriptClock final : public ui::Clock {
      public:
        ui::LocalTime Now() override { return Fixed ? *Fixed : System.Now(); }
        std::optional<ui::LocalTime> Fixed;
        ui::SystemClock System;
    };

    [[noreturn]] void Fail(const std::string& reason);
    [[noreturn]] void Finish();
    void Execute(const Command& command);
    void Act(const Command& command);
    void Expect(const Command& command);
    void ExpectControl(const Command& command);
    void ExpectFile(const Command& command);
    void ExpectNoSettings();

    ControlView Usable(int controlId, std::initializer_list<ui::ControlKind> kinds);
    ControlView Existing(int controlId);
    std::string Expand(const std::string& text) const;
    std::filesystem::path InWorkingDirectory(const std::string& path) const;
    std::filesystem::path Fixture(const std::string& path) const;

    const Script& script_;
    std::filesystem::path workingDirectory_;
    Conclusion conclude_;
    std::function<void(int)> progress_;
    Desk* desk_ = nullptr;
    std::size_t next_ = 0;
    int line_ = 0;

    ScriptClock clock_;
    std::optional<int> exitCode_;
    std::vector<ShownMessage> messages_;
    std::size_t messagesExpected_ = 0;
    std::deque<ui::MessageAnswer> answers_;
    std::deque<std::optional<std::string>> choices_;
    std::vector<std::filesystem::path> viewed_;
    // The folder the last file chooser opened in.
    std::optional<std::filesystem::path> chooserFolder_;
    // What the program takes for the data folder installed with it.
    std::filesystem::path installedData_;
    // Where the settings go with neither a home nor a settings folder given.
    bool rootSettingsExisted_;
};

}  // namespace quillon::replay
