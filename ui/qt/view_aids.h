#pragma once

#include <QPointF>
#include <QSizeF>

#include "ui/view_transform.h"

class QPainter;

namespace quillon::ui::qt {

// What is painted over a drawing in screen space to help the person read the view, at the same
// size in pixels whatever the zoom.

// The X/Y/Z marker of a three-dimensional drawing, in the lower right corner of the size: an arm
// per axis turned as the drawing is, each with its letter.
void PaintAxisMarker(QPainter& painter, const Orientation& orientation, QSizeF size);

// The ring around the place the person was brought to (a gap chosen from a list), set apart from
// the drawing's own rings by its size and colour.
void PaintPlaceMark(QPainter& painter, QPointF pixel);

}  // namespace quillon::ui::qt
