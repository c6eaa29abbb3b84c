#include "ui/qt/qt_image.h"

#include <QFile>
#include <QImageReader>

#include "files/regular_file.h"

namespace quillon::ui::qt {

ImageHandle QtImageLoader::Load(const std::filesystem::path& file, ImageKind kind) {
    // Only a regular file, as everywhere: a FIFO among the pictures would hold start-up before
    // any window shows, and a device would feed it without end. Anything else is a missing
    // picture.
    const files::Descriptor descriptor = files::OpenRegularFile(file, files::Access::Read);
    QFile device;
    if (!descriptor ||
        !device.open(descriptor.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return nullptr;
    }
    // The kind is told from the content.
    QImageReader reader(&device);
    QImage first;
    QIcon icon;
    // An icon file holds several sizes; QIcon picks the best one for each button.
    for (bool more = true; more;) {
        const QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        if (first.isNull()) {
            first = image;
        }
        icon.addPixmap(QPixmap::fromImage(image));
        more = kind == ImageKind::Icon && reader.jumpToNextImage();
    }
    if (first.isNull()) {
        return nullptr;
    }
    return std::make_shared<QtImage>(std::move(icon), QPixmap::fromImage(first), kind);
}

}  // namespace quillon::ui::qt
