#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "ui/dialog.h"
#include "ui/image.h"

namespace quillon::ui {

enum class InterfaceImage {
    Open,
    InputFile,
    Notepad,
    Coord,
    Topo,
    Elem,
    Mat,
    Restraint,
    Elastic,
    SaveChanges,
    Unit,
    LoadX,
};

inline constexpr std::size_t InterfaceImageCount = 12;

struct InterfaceImageFile {
    InterfaceImage Image;
    std::string_view FileName;
    ImageKind Kind;
};

// The pictures of the buttons and the main window, in the order they are loaded.
inline constexpr std::array<InterfaceImageFile, InterfaceImageCount> InterfaceImageFiles = {{
    {InterfaceImage::Open, "Open.ico", ImageKind::Icon},
    {InterfaceImage::InputFile, "Inputfile1.ico", ImageKind::Icon},
    {InterfaceImage::Notepad, "Notepad.ico", ImageKind::Icon},
    {InterfaceImage::Coord, "Coord.ico", ImageKind::Icon},
    {InterfaceImage::Topo, "Topo.ico", ImageKind::Icon},
    {InterfaceImage::Elem, "Elem.ico", ImageKind::Icon},
    {InterfaceImage::Mat, "Mat.ico", ImageKind::Icon},
    {InterfaceImage::Restraint, "Restraint.ico", ImageKind::Icon},
    {InterfaceImage::Elastic, "Elastic.ico", ImageKind::Icon},
    {InterfaceImage::SaveChanges, "SaveChanges.ico", ImageKind::Icon},
    {InterfaceImage::Unit, "Unit.bmp", ImageKind::Bitmap},
    {InterfaceImage::LoadX, "LoadX.bmp", ImageKind::Bitmap},
}};

// The loaded pictures; a null handle is a file that failed to load and shows no image.
class InterfaceImages {
  public:
    InterfaceImages() = default;
    static InterfaceImages Load(ImageLoader& loader, const std::filesystem::path& directory);

    const ImageHandle& operator[](InterfaceImage image) const {
        return handles_[static_cast<std::size_t>(image)];
    }

  private:
    std::array<ImageHandle, InterfaceImageCount> handles_;
};

// The init callback that puts the pictures on the buttons and picture statics of the dialogs
// that have them.
Callback CommonInitCallback(const InterfaceImages& images);

}  // namespace quillon::ui
