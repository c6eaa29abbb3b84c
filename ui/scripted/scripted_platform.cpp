#include "ui/scripted/scripted_platform.h"

#include <fstream>

#include "files/regular_file.h"
#include "ui/dialog.h"
#include "ui/file_choice.h"

namespace quillon::ui::scripted {

int ScriptedDialogBackend::RunModal(Dialog& dialog) {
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
    if (!typed) {
        return std::nullopt;
    }
    return AcceptChosenPath(*typed, request);
}

void ScriptedTextViewer::View(const std::filesystem::path& file) {
    if (files::OpenRegularFile(file, files::Access::Read)) {
        user_.Viewed(file);
    }
}

namespace {

class PictureFile final : public Image {};

bool HasSignature(const std::filesystem::path& file, ImageKind kind) {
    std::ifstream in(file, std::ios::binary);
    char head[4] = {};
    if (!in.read(head, sizeof head)) {
        return false;
    }
    if (kind == ImageKind::Bitmap) {
        return head[0] == 'B' && head[1] == 'M';
    }
    return head[0] == 0 && head[1] == 0 && head[2] == 1 && head[3] == 0;
}

}  // namespace

ImageHandle ScriptedImageLoader::Load(const std::filesystem::path& file, ImageKind kind) {
    if (!HasSignature(file, kind)) {
        return nullptr;
    }
    return std::make_shared<PictureFile>();
}

std::optional<std::string> ScriptedPictureRenderer::Render(const Drawing& drawing,
                                                           const Orientation&, PictureFormat format,
                                                           int width, int height) {
    return std::string(format == PictureFormat::Svg ? "svg " : "png ") + std::to_string(width) +
           "x" + std::to_string(height) + ": " + std::to_string(drawing.Segments.size()) +
           " segments, " + std::to_string(drawing.Symbols.size()) + " symbols, " +
           std::to_string(drawing.Labels.size()) + " labels\n";
}

}  // namespace quillon::ui::scripted
