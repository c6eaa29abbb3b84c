#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>

#include "ui/qt/drawing_painter.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

std::optional<std::string> QtPictureRenderer::Render(const Drawing& drawing,
                                                     const Orientation& orientation,
                                                     PictureFormat format, int width, int height) {
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    const QSize size(width, height);
    const DrawingPainter painter(std::make_shared<const Drawing>(drawing));
    const ViewTransform view = painter.Fitted(orientation, size);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // An SVG pixel is a 96th of an inch: at that resolution texts keep the size they have
        // on screen and in a PNG.
        svg.setResolution(96);
        QPainter canvas;
        if (!canvas.begin(&svg)) {
            return std::nullopt;
        }
        canvas.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        painter.Paint(canvas, view, orientation, size);
        if (!canvas.end()) {
            return std::nullopt;
        }
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return std::nullopt;
        }
        image.fill(Qt::white);
        QPainter canvas(&image);
        painter.Paint(canvas, view, orientation, size);
        canvas.end();
        if (!image.save(&bytes, "PNG")) {
            return std::nullopt;
        }
    }
    return bytes.data().toStdString();
}

}  // namespace quillon::ui::qt
