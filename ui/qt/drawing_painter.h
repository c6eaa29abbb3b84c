#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "ui/cell_thinning.h"
#include "ui/drawing.h"
#include "ui/view_transform.h"

class QPainter;

namespace quillon::ui::qt {

// Paints one drawing: the segments batched into one call per pen, whatever lies outside the
// painted area left out, symbols and detail labels only once they can be read, the legend, the
// corner note and a three-dimensional drawing's X/Y/Z marker in screen space. It sorts the segments
// by pen once per drawing, so a large drawing repaints quickly while the person zooms, pans or
// turns it. It holds the drawing it is given, never a copy.
class DrawingPainter {
  public:
    explicit DrawingPainter(std::shared_ptr<const Drawing> drawing);

    const Drawing& Shown() const { return *drawing_; }

    // The view that fits the whole drawing into the size, seen from the orientation.
    ViewTransform Fitted(const Orientation& orientation, QSizeF size) const;
    // The middle of the drawing's space, about which it turns.
    const Point& Centre() const { return centre_; }

    // The whole drawing, exact.
    void Paint(QPainter& painter, const ViewTransform& view, const Orientation& orientation,
               QSizeF size) const;
    // A quick picture while the view moves: of very many segments in view an even sample,
    // thinned to one per few pixels (CellThinning), without antialiasing; the rest as Paint
    // paints it.
    void PaintQuick(QPainter& painter, const ViewTransform& view, const Orientation& orientation,
                    QSizeF size) const;

    // Hands on the segments that fall within the size, as screen lines: once per pen that has
    // any, in the order Paint paints them; of each pen's segments only every stride-th. With a
    // thinning the pens come in the opposite order, the short segments it shows by their cells
    // come as cells to fill in the pen's colour, and those it drops not at all.
    using PenLines = std::function<void(const QPen& pen, const QVector<QLineF>& lines,
                                        const QVector<QRectF>& cells)>;
    void ForEachPen(const ViewTransform& view, const Orientation& orientation, QSizeF size,
                    std::size_t stride, CellThinning* thinning, const PenLines& out) const;
    // What Paint paints over the segments: symbols, labels, legend and corner note.
    void PaintOverSegments(QPainter& painter, const ViewTransform& view,
                           const Orientation& orientation, QSizeF size) const;

  private:
    struct Batch {
        QPen Pen;
        std::vector<std::size_t> Segments;
    };

    void PaintThinned(QPainter& painter, const ViewTransform& view, const Orientation& orientation,
                      QSizeF size, std::size_t stride, CellThinning* thinning) const;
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
    mutable QVector<QRectF> cells_;
    // About how many segments the last picture had in view: a quick picture samples only when
    // that many are too many, so a view zoomed into a part shows all of that part's segments.
    mutable std::size_t inView_ = 0;
};

}  // namespace quillon::ui::qt
