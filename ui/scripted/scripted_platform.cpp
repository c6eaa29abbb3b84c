#include "ui/scripted/scripted_platform.h"

#include <string_view>

#include "files/regular_file.h"
#include "ui/dialog.h"
#include "ui/file_choice.h"

namespace quillon::ui::scripted {

int ScriptedDialogBackend::RunModal(Dialog& dialog) {
    // Pushed before Init and popped after Destroy, so Topmost names this dialog during both
    // callbacks, and a dialog opened from one of its steps sits above it until it closes.
    open_.push_back(&dialog);
    dialog.RaiseDialogCallback(CallbackKind::Init);
    while (!dialog.ExitCode) {
        user_.Act(dialog);
    }
    dialog.RaiseDialogCallback(CallbackKind::Destroy);
    open_.pop_back();
    return *dialog.ExitCode;
}

std::optional<std::string> ScriptedFileChooser::Choose(const FileChooserRequest& request) {
    std::optional<std::string> typed = user_.Choose(request);
    // A cancel is returned as is and never reaches AcceptChosenPath.
    if (!typed) {
        return std::nullopt;
    }
    return AcceptChosenPath(*typed, request.DefaultExtension);
}

void ScriptedTextViewer::View(const std::filesystem::path& file) {
    if (files::OpenRegularFile(file, files::Access::Read)) {
        user_.Viewed(file);
    }
}

namespace {

class PictureFile final : public Image {};

// Only a regular file, as with the real toolkit: a FIFO would hold start-up.
bool HasSignature(const std::filesystem::path& file, ImageKind kind) {
    // At most four bytes are read, and a file shorter than that matches no kind.
    const std::optional<std::string> head = files::ReadRegularFile(file, 4);
    if (!head || head->size() < 4) {
        return false;
    }
    if (kind == ImageKind::Bitmap) {
        return head->starts_with("BM");
    }
    // Any kind other than Bitmap must start with exactly these four bytes, zero bytes included.
    return *head == std::string_view("\0\0\1\0", 4);
}

}  // namespace

ImageHandle ScriptedImageLoader::Load(const std::filesystem::path& file, ImageKind kind) {
    if (!HasSignature(file, kind)) {
        return nullptr;
    }
    return std::make_shared<PictureFile>();
}

bool ScriptedPictureRenderer::Render(const Drawing& drawing, const Orientation&,
                                     PictureFormat format, int width, int height,
                                     const PictureSink& sink) {
    // For instance, a PNG of 800 by 600 with 12 segments, 3 symbols and no labels gives "png
    // 800x600: 12 segments, 3 symbols, 0 labels", and the sink's answer is the result.
    return sink(std::string(format == PictureFormat::Svg ? "svg " : "png ") +
                std::to_string(width) + "x" + std::to_string(height) + ": " +
                std::to_string(drawing.Segments.size()) + " segments, " +
                std::to_string(drawing.Symbols.size()) + " symbols, " +
                std::to_string(drawing.Labels.size()) + " labels\n");
}

}  // namespace quillon::ui::scripted
