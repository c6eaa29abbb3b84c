/*
 * Renders a drawing as a picture of the given size and streams it to a sink. The drawing is fitted
 * to the size through a DrawingPainter; SVG output then goes to WriteSvgPicture, while PNG output
 * is painted onto a white image and encoded through a SinkDevice.
 */
#include <QImage>
#include <QPainter>
#include <memory>

#include "ui/qt/drawing_painter.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/sink_device.h"
#include "ui/qt/svg_picture.h"

namespace quillon::ui::qt {

bool QtPictureRenderer::Render(const Drawing& drawing, const Orientation& orientation,
                               PictureFormat format, int width, int height,
                               const PictureSink& sink) {
    // A zero or negative size gives no picture, and the sink is never called.
    if (width < 1 || height < 1) {
        return false;
    }
    const QSize size(width, height);
    // Pointed at, not owned: the caller's drawing outlives the painter and is never copied.
    const DrawingPainter painter(std::shared_ptr<const Drawing>(std::shared_ptr<void>(), &drawing));
    const ViewTransform view = painter.Fitted(orientation, size);
    if (format == PictureFormat::Svg) {
        return WriteSvgPicture(painter, view, orientation, size, sink);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return false;
    }
    // Premultiplied ARGB starts undefined, so it is filled white first, matching the SVG's white
    // background.
    image.fill(Qt::white);
    QPainter canvas(&image);
    painter.Paint(canvas, view, orientation, size);
    canvas.end();
    SinkDevice file(sink);
    // Refused is checked as well, so any refused piece makes the result false whatever save
    // reports.
    return image.save(&file, "PNG") && !file.Refused();
}

}  // namespace quillon::ui::qt
