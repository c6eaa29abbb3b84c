#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "app/application_context.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::bench {

// One run of Quillon at a headless desk, as a person drives it: each wait of the topmost dialog
// takes the next step; with no step left the person presses DONE. Every file chooser is answered
// with `Chosen`, every prompt with Yes.
class HeadlessSession final : public ui::scripted::ScriptedUser {
  public:
    using Step = std::function<void(ui::Dialog& topmost)>;

    HeadlessSession();

    app::ApplicationContext& Context() { return context_; }
    // Runs the main dialog until the steps are done and every dialog is closed.
    void RunMainDialog(std::deque<Step> steps, std::string chosen);
    // The file every chooser is answered with from now on.
    void SetChosen(std::string chosen) { chosen_ = std::move(chosen); }

    void Act(ui::Dialog& topmost) override;
    ui::MessageAnswer Answer(std::string_view caption, std::string_view text, ui::MessageKind kind,
                             ui::MessageAnswer onClose) override;
    std::optional<std::string> Choose(const ui::FileChooserRequest& request) override;
    void Viewed(const std::filesystem::path& file) override;

  private:
    std::deque<Step> steps_;
    std::string chosen_;
    ui::scripted::ScriptedDialogBackend dialogs_{*this};
    ui::scripted::ScriptedMessageBox messages_{*this};
    ui::scripted::ScriptedFileChooser files_{*this};
    ui::scripted::ScriptedTextViewer viewer_{*this};
    ui::SystemClock clock_;
    ui::scripted::ScriptedImageLoader images_;
    ui::scripted::ScriptedPictureRenderer pictures_;
    ui::scripted::ScriptedClipboard clipboard_;
    ui::PlatformServices platform_{dialogs_, messages_, files_,    viewer_,
                                   clock_,   images_,   pictures_, clipboard_};
    ui::TemplateLibrary templates_;
    app::ApplicationContext context_;
};

}  // namespace quillon::bench
