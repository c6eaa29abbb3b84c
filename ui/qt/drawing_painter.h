#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QSizeF>
#include <QVector>
#include <memory>
#include <vector>

#include "ui/drawing.h"
#include "ui/view_transform.h"

class QPainter;

namespace quillon::ui::qt {

// Paints one drawing: the segments batched into one call per pen, whatever lies outside the
// painted area left out, symbols and detail labels only once they can be read, the legend, the
// corner note and a three-dimensional drawing's X/Y/Z marker in screen space. It sorts the segments
// by pen once per drawing, so a large drawing repaints quickly while the person zooms, pans or
// turns it.
class DrawingPainter {
  public:
    explicit DrawingPainter(std::shared_ptr<const Drawing> drawing);

    const Drawing& Shown() const { return *drawing_; }

    // The view that fits the whole drawing into the size, seen from the orientation.
    ViewTransform Fitted(const Orientation& orientation, QSizeF size) const;
    // The middle of the drawing's space, about which it turns.
    const Point& Centre() const { return centre_; }

    void Paint(QPainter& painter, const ViewTransform& view, const Orientation& orientation,
               QSizeF size) const;

  private:
    struct Batch {
        QPen Pen;
        std::vector<std::size_t> Segments;
    };

    void PaintSymbols(QPainter& painter, const Projection& project, const ViewTransform& view,
                      QSizeF size) const;
    void PaintLabels(QPainter& painter, const Projection& project, const ViewTransform& view,
                     QSizeF size, bool detail) const;
    void PaintLegend(QPainter& painter, QSizeF size) const;

    std::shared_ptr<const Drawing> drawing_;
    std::vector<Batch> batches_;
    Point centre_;
    // Reused by every paint, so a repaint allocates nothing.
    mutable QVector<QLineF> lines_;
};

}  // namespace quillon::ui::qt
