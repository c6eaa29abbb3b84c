#pragma once

#include <vector>

#include "ui/platform_services.h"
#include "ui/scripted/scripted_user.h"

namespace quillon::ui::scripted {

// Dialogs without windows: each waiting dialog hands control to the scripted person.
class ScriptedDialogBackend final : public DialogBackend {
  public:
    explicit ScriptedDialogBackend(ScriptedUser& user) : user_(user) {}
    int RunModal(Dialog& dialog) override;
    // Both at once, so a script sees the same at every run.
    void RunInBackground(std::function<Handover()> work) override { work()(); }
    // The dialog that has the person's attention, or null when none is open.
    Dialog* Topmost() const { return open_.empty() ? nullptr : open_.back(); }

  private:
    ScriptedUser& user_;
    std::vector<Dialog*> open_;
};

class ScriptedMessageBox final : public MessageBoxService {
  public:
    explicit ScriptedMessageBox(ScriptedUser& user) : user_(user) {}

  private:
    MessageAnswer Present(std::string_view caption, std::string_view text, MessageKind kind,
                          MessageAnswer onClose) override {
        return user_.Answer(caption, text, kind, onClose);
    }

    ScriptedUser& user_;
};

class ScriptedFileChooser final : public FileChooser {
  public:
    explicit ScriptedFileChooser(ScriptedUser& user) : user_(user) {}
    std::optional<std::string> Choose(const FileChooserRequest& request) override;

  private:
    ScriptedUser& user_;
};

class ScriptedTextViewer final : public TextViewer {
  public:
    explicit ScriptedTextViewer(ScriptedUser& user) : user_(user) {}
    // Like the real viewer, shows nothing for a file it cannot read or that is not a regular file.
    void View(const std::filesystem::path& file) override;

  private:
    ScriptedUser& user_;
};

// The clipboard of a headless run: the text the program or the script put there last.
class ScriptedClipboard final : public Clipboard {
  public:
    std::string Text() override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

  private:
    std::string text_;
};

// Accepts an image file that can be read and carries the signature of its kind, which is as
// much as a headless run can tell of a picture.
class ScriptedImageLoader final : public ImageLoader {
  public:
    ImageHandle Load(const std::filesystem::path& file, ImageKind kind) override;
};

// Without a screen nothing is painted: the picture is a line that counts what it would show,
// which is as much as a headless run can tell of a drawing.
class ScriptedPictureRenderer final : public PictureRenderer {
  public:
    bool Render(const Drawing& drawing, const Orientation& orientation, PictureFormat format,
                int width, int height, const PictureSink& sink) override;
};

}  // namespace quillon::ui::scripted
