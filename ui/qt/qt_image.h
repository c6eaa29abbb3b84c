#pragma once

#include <QIcon>
#include <QPixmap>

#include "ui/image.h"

namespace quillon::ui::qt {

class QtImage final : public Image {
  public:
    QtImage(QIcon icon, QPixmap pixmap, ImageKind kind)
        : icon_(std::move(icon)), pixmap_(std::move(pixmap)), kind_(kind) {}
    const QIcon& Icon() const { return icon_; }
    // The natural size of a bitmap, the largest size of an icon.
    QSize NaturalSize() const { return pixmap_.size(); }
    ImageKind Kind() const { return kind_; }

  private:
    QIcon icon_;
    QPixmap pixmap_;
    ImageKind kind_;
};

class QtImageLoader final : public ImageLoader {
  public:
    ImageHandle Load(const std::filesystem::path& file, ImageKind kind) override;
};

}  // namespace quillon::ui::qt
