#pragma once

#include <QSize>

#include "ui/platform_services.h"
#include "ui/qt/drawing_painter.h"

namespace quillon::ui::qt {

// The drawing as an SVG picture of the size, seen in the view and from the orientation, written
// to the sink as it is made: the segments as one path per few thousand lines of a pen, then
// symbols, labels and legend as Qt's SVG generator paints them. A drawing of a million segments
// thus never has its picture held whole, nor as one element per line. False when the sink
// refused a piece.
bool WriteSvgPicture(const DrawingPainter& painter, const ViewTransform& view,
                     const Orientation& orientation, QSize size, const PictureSink& sink);

}  // namespace quillon::ui::qt
