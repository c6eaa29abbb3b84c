#pragma once

#include <memory>
#include <vector>

#include "ui/platform_services.h"

class QWidget;

namespace quillon::ui::qt {

class DialogWindow;

// Each modal run builds a window from the record, runs it, and throws the widgets away: the
// record keeps the values, so a dialog shown again looks as it was left.
class QtDialogBackend final : public DialogBackend {
  public:
    QtDialogBackend();
    ~QtDialogBackend() override;
    QtDialogBackend(const QtDialogBackend&) = delete;
    QtDialogBackend& operator=(const QtDialogBackend&) = delete;

    int RunModal(Dialog& dialog) override;
    // On a thread of its own, its handover queued to the event loop.
    void RunInBackground(std::function<Handover()> work) override;
    // Whether some work has not yet handed its outcome over.
    bool WorkPending() const;

  private:
    struct Mailbox;
    std::vector<DialogWindow*> open_;
    // Shared with the work still running, which finds it closed once the backend is gone.
    std::shared_ptr<Mailbox> mailbox_;
};

class QtMessageBox final : public MessageBoxService {
  public:
  private:
    MessageAnswer Present(std::string_view caption, std::string_view text, MessageKind kind,
                          MessageAnswer onClose) override;
};

// Qt's own widget file dialog, which behaves the same on every desktop and offscreen. It reads
// no file's content (types and icons come from names) and keeps nothing between uses once the
// toolkit keeps no settings (toolkit_settings.h), where the dialog would keep its folders.
class QtFileChooser final : public FileChooser {
  public:
    std::optional<std::string> Choose(const FileChooserRequest& request) override;
};

// A read-only monospace window of the file; returns when it is closed. A file that cannot be
// read, or is not a regular file, shows nothing.
class QtTextViewer final : public TextViewer {
  public:
    void View(const std::filesystem::path& file) override;
};

// The desktop's clipboard, as plain text.
class QtClipboard final : public Clipboard {
  public:
    std::string Text() override;
    void SetText(std::string_view text) override;
};

// PNG or SVG, painted as a drawing control of the picture's size shows it when it opens.
class QtPictureRenderer final : public PictureRenderer {
  public:
    bool Render(const Drawing& drawing, const Orientation& orientation, PictureFormat format,
                int width, int height, const PictureSink& sink) override;
};

}  // namespace quillon::ui::qt
