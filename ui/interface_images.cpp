/*
 * Loads the button and window pictures, and hands out the init callback that attaches them to
 * dialogs. InterfaceImages::Load fills one slot per InterfaceImage from InterfaceImageFiles.
 * CommonInitCallback then walks every ControlImages row of the template being initialised and sets
 * that control's picture.
 */
#include "ui/interface_images.h"

#include <utility>

namespace quillon::ui {

namespace {

struct ControlImage {
    int TemplateId;
    int ControlId;
    InterfaceImage Image;
};

// The picture each button shows.
constexpr ControlImage ControlImages[] = {
    {101, 1074, InterfaceImage::Open},        {101, 1062, InterfaceImage::InputFile},
    {101, 1083, InterfaceImage::Notepad},     {101, 1034, InterfaceImage::Coord},
    {101, 1035, InterfaceImage::Topo},        {101, 1036, InterfaceImage::Elem},
    {101, 1037, InterfaceImage::Mat},         {101, 1097, InterfaceImage::Restraint},
    {101, 1098, InterfaceImage::Elastic},     {101, 1080, InterfaceImage::LoadX},
    {101, 1090, InterfaceImage::Unit},        {102, 1085, InterfaceImage::SaveChanges},
    {103, 1089, InterfaceImage::SaveChanges}, {104, 1087, InterfaceImage::SaveChanges},
    {105, 1084, InterfaceImage::SaveChanges}, {106, 1005, InterfaceImage::SaveChanges},
    {121, 1131, InterfaceImage::SaveChanges},
};

constexpr int MainDialogTemplate = 101;

}  // namespace

InterfaceImages InterfaceImages::Load(ImageLoader& loader, const std::filesystem::path& directory) {
    InterfaceImages images;
    for (const InterfaceImageFile& file : InterfaceImageFiles) {
        // The slot is the enumerator's value; a file that fails to load leaves a null handle
        // there.
        images.handles_[static_cast<std::size_t>(file.Image)] =
            loader.Load(directory / file.FileName, file.Kind);
    }
    return images;
}

Callback CommonInitCallback(const InterfaceImages& images) {
    // Captures images by reference, so the InterfaceImages must outlive every dialog holding this
    // callback.
    return [&images](Dialog& dialog, int templateId, CallbackKind kind) {
        if (kind != CallbackKind::Init) {
            return;
        }
        if (templateId == MainDialogTemplate) {
            dialog.WindowIcon = images[InterfaceImage::InputFile];
        }
        for (const ControlImage& image : ControlImages) {
            if (image.TemplateId != templateId) {
                continue;
            }
            // A row whose control the dialog lacks is skipped; a template may have several rows.
            if (ControlState* control = dialog.Control(image.ControlId)) {
                control->Picture = images[image.Image];
            }
        }
    };
}

}  // namespace quillon::ui
