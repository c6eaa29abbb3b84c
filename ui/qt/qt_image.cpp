#include "ui/qt/qt_image.h"

#include <QImageReader>

namespace quillon::ui::qt {

ImageHandle QtImageLoader::Load(const std::filesystem::path& file, ImageKind kind) {
    QString path = QString::fromStdString(file.string());
    QImageReader reader(path);
    QImage first = reader.read();
    if (first.isNull()) {
        return nullptr;
    }
    // An icon file holds several sizes; QIcon picks the best one for each button.
    QIcon icon = kind == ImageKind::Icon ? QIcon(path) : QIcon(QPixmap::fromImage(first));
    return std::make_shared<QtImage>(std::move(icon), QPixmap::fromImage(first), kind);
}

}  // namespace quillon::ui::qt
