#pragma once

#include <filesystem>
#include <memory>

#include "ui/dialog_template.h"

namespace quillon::ui {

// A loaded picture; what it holds is the backend's business.
class Image {
  public:
    virtual ~Image() = default;
};

// Null when the file could not be loaded: the control then shows no image.
using ImageHandle = std::shared_ptr<const Image>;

class ImageLoader {
  public:
    virtual ~ImageLoader() = default;
    virtual ImageHandle Load(const std::filesystem::path& file, ImageKind kind) = 0;
};

}  // namespace quillon::ui
