/*
 * Lets the replay tool drive the program without a screen. The Desk operations act straight on the
 * topmost dialog record held by dialogs_. The ScriptedUser operations are called whenever the
 * program waits on a dialog, a message box, a file chooser or the text viewer, and each passes
 * that moment to the executor. Start wires the scripted members and the given clock into the
 * platform services and runs the program, so every executor step happens inside that one run.
 */
#pragma once

#include "tools/replay/desk.h"
#include "tools/replay/executor.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::replay {

// The headless desk: actions go straight into the dialog records, and every wait of the
// program hands the next step to the executor.
class ScriptedDesk final : public Desk, public ui::scripted::ScriptedUser {
  public:
    explicit ScriptedDesk(Executor& executor);

    int Start(ui::Clock& clock, const app::StartOptions& options) override;
    int TopDialog() override;
    std::optional<ControlView> Read(int controlId) override;
    std::string ItemText(int controlId, int item) override;
    void Type(int controlId, const std::string& text) override;
    void Erase(int controlId, int presses) override;
    void Paste(int controlId, const std::string& text) override;
    void Select(int controlId, int item) override;
    void Click(int controlId) override;
    void Close() override;
    void Menu(int controlId, const std::string& item) override;
    void SetClipboard(const std::string& text) override;
    std::string ClipboardText() override;
    void Wheel(int controlId, int notches) override;

    void Act(ui::Dialog& topmost) override;
    // A Close answer from the executor becomes onClose; any other answer is passed on unchanged.
    ui::MessageAnswer Answer(std::string_view caption, std::string_view text, ui::MessageKind kind,
                             ui::MessageAnswer onClose) override;
    std::optional<std::string> Choose(const ui::FileChooserRequest& request) override;
    void Viewed(const std::filesystem::path& file) override;

  private:
    // Only for use while a dialog is open: it dereferences the topmost dialog as it is, and
    // TopDialog is the call that answers 0 when none is open.
    ui::Dialog& Top();

    Executor& executor_;
    ui::scripted::ScriptedDialogBackend dialogs_;
    ui::scripted::ScriptedMessageBox messages_;
    ui::scripted::ScriptedFileChooser files_;
    ui::scripted::ScriptedTextViewer viewer_;
    ui::scripted::ScriptedImageLoader images_;
    ui::scripted::ScriptedPictureRenderer pictures_;
    ui::scripted::ScriptedClipboard clipboard_;
};

}  // namespace quillon::replay
