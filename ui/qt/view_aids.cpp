#include "ui/qt/view_aids.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <array>
#include <cmath>

#include "ui/axis_marker.h"

namespace quillon::ui::qt {

namespace {

// An arm seen face on is this many pixels long; its letter sits this far beyond its tip.
constexpr double ArmLength = 32;
constexpr double LetterGap = 11;
constexpr double CornerPad = 6;
// An arm shorter than this fraction points nearly at the viewer: its letter takes the side
// the other arms leave free.
constexpr double ShortArm = 0.3;

// Apart from the colours of the groups, the gaps and the structure.
const QColor MarkInk(160, 0, 160);
// Wide enough that a node's number and the drawing's own ring show inside it.
constexpr double MarkRadius = 24;
constexpr double MarkTick = 8;

QColor AxisColour(char name) {
    switch (name) {
        case 'X':
            return {200, 40, 40};
        case 'Y':
            return {30, 140, 30};
        default:
            return {40, 80, 210};
    }
}

QPointF ToQt(const PlanePoint& point) {
    return {point.X, point.Y};
}

QPointF Unit(QPointF vector) {
    const double length = std::hypot(vector.x(), vector.y());
    return length > 1e-9 ? vector / length : QPointF(0, -1);
}

}  // namespace

void PaintAxisMarker(QPainter& painter, const Orientation& orientation, QSizeF size) {
    const std::array<AxisArm, 3> arms = AxisMarkerArms(orientation);
    const double side = 2 * (ArmLength + LetterGap + 8);
    const QRectF box(size.width() - side - CornerPad, size.height() - side - CornerPad, side, side);
    const QPointF middle = box.center();
    painter.save();
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t axis = 0; axis < arms.size(); ++axis) {
        const QPointF tip = ToQt(arms[axis].Tip);
        const QPointF end = middle + tip * ArmLength;
        painter.setPen(QPen(AxisColour(arms[axis].Name), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(middle, end);
        QPointF away = tip;
        if (std::hypot(tip.x(), tip.y()) < ShortArm) {
            away = -(ToQt(arms[(axis + 1) % 3].Tip) + ToQt(arms[(axis + 2) % 3].Tip));
        }
        const QPointF letter = end + Unit(away) * LetterGap;
        painter.drawText(QRectF(letter - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter,
                         QString(QChar(arms[axis].Name)));
    }
    painter.restore();
}

void PaintPlaceMark(QPainter& painter, QPointF pixel) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // A white halo first, so the mark reads over a dense drawing.
    for (const QPen& pen : {QPen(Qt::white, 6), QPen(MarkInk, 3)}) {
        painter.setPen(pen);
        painter.drawEllipse(pixel, MarkRadius, MarkRadius);
        for (const QPointF direction :
             {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
            painter.drawLine(pixel + direction * MarkRadius,
                             pixel + direction * (MarkRadius + MarkTick));
        }
    }
    painter.restore();
}

}  // namespace quillon::ui::qt
