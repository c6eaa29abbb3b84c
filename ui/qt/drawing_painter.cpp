#include "ui/qt/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "ui/qt/view_aids.h"
#include "ui/screen_map.h"
#include "ui/shown_text.h"

namespace quillon::ui::qt {

namespace {

// Symbols keep this size in pixels at any zoom.
constexpr double SymbolSize = 10;
constexpr double SpringLength = 26;
constexpr double GapRadius = 9;
// Room beyond the painted area within which a symbol or label may still reach into it.
constexpr double SymbolReach = 40;
// A quick picture keeps one short line in each cell of this many pixels on a side: the
// structure's shape, at a fraction of the lines a dense drawing has.
constexpr double QuickCellPixels = 3;
// A quick picture samples the segments the last picture had in view once they are more than
// this many, so that a frame of a million-segment drawing stays within a few tens of
// milliseconds.
constexpr std::size_t QuickSegments = 200'000;

QColor ToQt(const Colour& colour) {
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QPointF ToQt(const PlanePoint& point) {
    return {point.X, point.Y};
}

// A text of the drawing, such as a unit, shown readably whatever its bytes.
QString ToQt(const std::string& text) {
    return QString::fromStdString(ShownText(text));
}

QPointF Unit(QPointF vector, QPointF otherwise) {
    const double length = std::hypot(vector.x(), vector.y());
    return length > 1e-9 ? vector / length : otherwise;
}

// A direction of the drawing's space as a unit vector on screen; straight up on screen when it
// points at the viewer.
QPointF ScreenDirection(const Projection& project, const ViewTransform& view, const Point& at,
                        const Point& direction) {
    const QPointF from = ToQt(view.ToScreen(project(at)));
    const Point tip{at.X + direction.X, at.Y + direction.Y, at.Z + direction.Z};
    return Unit(ToQt(view.ToScreen(project(tip))) - from, QPointF(0, -1));
}

// Margins leave room for the symbols and labels at the drawing's edge, less in a small control.
double Margin(QSizeF size) {
    return std::clamp(std::min(size.width(), size.height()) * 0.08, 16.0, 36.0);
}

// A triangle standing on the support's ground with its tip at the node; across is the ground's
// direction on screen, down the way from the node to the ground.
QPolygonF SupportTriangle(QPointF node, QPointF across, QPointF down) {
    const QPointF base = node + down * SymbolSize * 1.4;
    return QPolygonF({node, base + across * SymbolSize, base - across * SymbolSize, node});
}

void PaintPin(QPainter& painter, QPointF node) {
    const QPointF across(1, 0);
    const QPointF down(0, 1);
    painter.drawPolygon(SupportTriangle(node, across, down));
    const QPointF ground = node + down * SymbolSize * 1.4;
    painter.drawLine(ground - across * SymbolSize * 1.4, ground + across * SymbolSize * 1.4);
    for (int tick = -1; tick <= 1; ++tick) {
        const QPointF start = ground + across * (tick * SymbolSize * 0.9);
        painter.drawLine(start, start + QPointF(-SymbolSize * 0.5, SymbolSize * 0.5));
    }
}

// The ground runs along the free direction, with wheels under the triangle.
void PaintRoller(QPainter& painter, QPointF node, QPointF free) {
    QPointF down(-free.y(), free.x());
    if (down.y() < 0 || (down.y() == 0 && down.x() > 0)) {
        down = -down;
    }
    painter.drawPolygon(SupportTriangle(node, free, down));
    const double wheel = SymbolSize * 0.3;
    const QPointF wheels = node + down * (SymbolSize * 1.4 + wheel);
    for (double side : {-0.55, 0.55}) {
        painter.drawEllipse(wheels + free * (side * SymbolSize), wheel, wheel);
    }
    const QPointF ground = node + down * (SymbolSize * 1.4 + 2 * wheel);
    painter.drawLine(ground - free * SymbolSize * 1.4, ground + free * SymbolSize * 1.4);
}

// A zigzag from the node away from the direction it acts in, ending on a ground bar.
void PaintSpring(QPainter& painter, QPointF node, QPointF along) {
    const QPointF away = -along;
    const QPointF side(-away.y(), away.x());
    const double lead = SpringLength * 0.15;
    const int zigs = 6;
    QPolygonF line;
    line << node << node + away * lead;
    for (int zig = 0; zig < zigs; ++zig) {
        const double at = lead + (SpringLength - 2 * lead) * (zig + 0.5) / zigs;
        line << node + away * at + side * ((zig % 2 == 0 ? 1 : -1) * SymbolSize * 0.5);
    }
    const QPointF end = node + away * SpringLength;
    line << end - away * lead << end;
    painter.drawPolyline(line);
    painter.drawLine(end - side * SymbolSize, end + side * SymbolSize);
}

}  // namespace

DrawingPainter::DrawingPainter(std::shared_ptr<const Drawing> drawing)
    : drawing_(std::move(drawing)), inView_(drawing_->Segments.size()) {
    // One batch per pen, in the order the pens first appear, so later segments still paint
    // over earlier ones of another pen as the drawing meant.
    using PenKey = std::tuple<int, int, int, int, double>;
    std::map<PenKey, std::size_t> pens;
    // Neighbours mostly share a pen (a group's bars follow each other): the last one found is
    // tried before the map.
    std::optional<std::pair<PenKey, std::size_t>> last;
    for (std::size_t i = 0; i < drawing_->Segments.size(); ++i) {
        const Segment& segment = drawing_->Segments[i];
        const PenKey key = std::make_tuple(segment.Ink.Red, segment.Ink.Green, segment.Ink.Blue,
                                           static_cast<int>(segment.Style), segment.Width);
        if (!last || last->first != key) {
            auto [found, added] = pens.try_emplace(key, batches_.size());
            if (added) {
                QPen pen(ToQt(segment.Ink), segment.Width);
                pen.setStyle(segment.Style == LineStyle::Dashed ? Qt::DashLine : Qt::SolidLine);
                pen.setCapStyle(Qt::FlatCap);
                batches_.push_back(Batch{pen, {}});
            }
            last.emplace(key, found->second);
        }
        batches_[last->second].Segments.push_back(i);
    }
    // The middle of the box around everything drawn.
    Point low{};
    Point high{};
    bool first = true;
    auto add = [&](const Point& point) {
        if (first) {
            low = high = point;
            first = false;
            return;
        }
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y), std::min(low.Z, point.Z)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y), std::max(high.Z, point.Z)};
    };
    for (const Segment& segment : drawing_->Segments) {
        add(segment.From);
        add(segment.To);
    }
    for (const Symbol& symbol : drawing_->Symbols) {
        add(symbol.At);
    }
    for (const Label& label : drawing_->Labels) {
        add(label.At);
    }
    centre_ = {(low.X + high.X) / 2, (low.Y + high.Y) / 2, (low.Z + high.Z) / 2};
}

ViewTransform DrawingPainter::Fitted(const Orientation& orientation, QSizeF size) const {
    const Projection project(drawing_->ThreeDimensional, orientation);
    PlaneBounds bounds;
    for (const Segment& segment : drawing_->Segments) {
        bounds.Add(project(segment.From));
        bounds.Add(project(segment.To));
    }
    for (const Symbol& symbol : drawing_->Symbols) {
        bounds.Add(project(symbol.At));
    }
    for (const Label& label : drawing_->Labels) {
        bounds.Add(project(label.At));
    }
    return FitView(bounds, size.width(), size.height(), drawing_->UniformScale, Margin(size));
}

void DrawingPainter::ForEachPen(const ViewTransform& view, const Orientation& orientation,
                                QSizeF size, std::size_t stride, CellThinning* thinning,
                                const PenLines& out) const {
    const ScreenMap toScreen(Projection(drawing_->ThreeDimensional, orientation), view);
    std::size_t inView = 0;
    for (std::size_t k = 0; k < batches_.size(); ++k) {
        // Thinned, the pens go last first: a cell then shows the pen painted on top, as in the
        // exact picture, and is filled once.
        const Batch& batch = batches_[thinning == nullptr ? k : batches_.size() - 1 - k];
        lines_.clear();
        cells_.clear();
        for (std::size_t i = 0; i < batch.Segments.size(); i += stride) {
            const Segment& segment = drawing_->Segments[batch.Segments[i]];
            const PlanePoint from = toScreen(segment.From);
            const PlanePoint to = toScreen(segment.To);
            if (!MayShow(from, to, size.width(), size.height(), segment.Width)) {
                continue;
            }
            ++inView;
            switch (thinning == nullptr ? CellThinning::Shown::Line : thinning->Take(from, to)) {
                case CellThinning::Shown::Line:
                    lines_.append(QLineF(ToQt(from), ToQt(to)));
                    break;
                case CellThinning::Shown::Cell: {
                    const PlanePoint corner = thinning->CellCorner(from, to);
                    cells_.append(
                        QRectF(corner.X, corner.Y, thinning->CellPixels(), thinning->CellPixels()));
                    break;
                }
                case CellThinning::Shown::Dropped:
                    break;
            }
        }
        if (!lines_.isEmpty() || !cells_.isEmpty()) {
            out(batch.Pen, lines_, cells_);
        }
    }
    inView_ = inView * stride;
}

void DrawingPainter::Paint(QPainter& painter, const ViewTransform& view,
                           const Orientation& orientation, QSizeF size) const {
    PaintThinned(painter, view, orientation, size, 1, nullptr);
}

void DrawingPainter::PaintQuick(QPainter& painter, const ViewTransform& view,
                                const Orientation& orientation, QSizeF size) const {
    CellThinning thinning(size.width(), size.height(), QuickCellPixels);
    PaintThinned(painter, view, orientation, size, SampleStride(inView_, QuickSegments), &thinning);
}

void DrawingPainter::PaintThinned(QPainter& painter, const ViewTransform& view,
                                  const Orientation& orientation, QSizeF size, std::size_t stride,
                                  CellThinning* thinning) const {
    painter.save();
    // Antialiased lines cost more than a quick picture may take.
    painter.setRenderHint(QPainter::Antialiasing, thinning == nullptr);
    ForEachPen(
        view, orientation, size, stride, thinning,
        [&painter](const QPen& pen, const QVector<QLineF>& lines, const QVector<QRectF>& cells) {
            painter.setPen(pen);
            painter.drawLines(lines);
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen.color());
            painter.drawRects(cells);
            painter.setBrush(Qt::NoBrush);
        });
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintOverSegments(painter, view, orientation, size);
    painter.restore();
}

void DrawingPainter::PaintOverSegments(QPainter& painter, const ViewTransform& view,
                                       const Orientation& orientation, QSizeF size) const {
    const Projection project(drawing_->ThreeDimensional, orientation);
    const bool detail = DetailShown(view, drawing_->DetailLength);
    if (detail) {
        PaintSymbols(painter, project, view, size);
    }
    PaintLabels(painter, project, view, size, detail);
    PaintLegend(painter, size);
    if (drawing_->ThreeDimensional) {
        PaintAxisMarker(painter, orientation, size);
    }
}

void DrawingPainter::PaintSymbols(QPainter& painter, const Projection& project,
                                  const ViewTransform& view, QSizeF size) const {
    for (const Symbol& symbol : drawing_->Symbols) {
        const PlanePoint at = view.ToScreen(project(symbol.At));
        if (!MayShow(at, at, size.width(), size.height(), SymbolReach)) {
            continue;
        }
        const QPointF node = ToQt(at);
        const QColor ink = ToQt(symbol.Ink);
        painter.setPen(QPen(ink, symbol.Kind == SymbolKind::Gap ? 2.0 : 1.2));
        painter.setBrush(Qt::NoBrush);
        switch (symbol.Kind) {
            case SymbolKind::Node:
                painter.setBrush(ink);
                painter.drawEllipse(node, 3.0, 3.0);
                break;
            case SymbolKind::Pin:
                PaintPin(painter, node);
                break;
            case SymbolKind::Roller:
                PaintRoller(painter, node,
                            ScreenDirection(project, view, symbol.At, symbol.Direction));
                break;
            case SymbolKind::Spring:
                PaintSpring(painter, node,
                            ScreenDirection(project, view, symbol.At, symbol.Direction));
                break;
            case SymbolKind::Gap:
                painter.drawEllipse(node, GapRadius, GapRadius);
                break;
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawingPainter::PaintLabels(QPainter& painter, const Projection& project,
                                 const ViewTransform& view, QSizeF size, bool detail) const {
    const QFontMetricsF metrics(painter.font());
    for (const Label& label : drawing_->Labels) {
        if (label.Detail && !detail) {
            continue;
        }
        const PlanePoint at = view.ToScreen(project(label.At));
        if (label.Detail && !MayShow(at, at, size.width(), size.height(), SymbolReach)) {
            continue;
        }
        const QString text = ToQt(label.Text);
        // Beside its point on the side it asks for; a title (not a detail) stays inside the
        // picture.
        const bool left =
            label.Place == LabelPlace::AboveLeft || label.Place == LabelPlace::BelowLeft;
        const bool below =
            label.Place == LabelPlace::BelowRight || label.Place == LabelPlace::BelowLeft;
        double x = left ? at.X - 4 - metrics.horizontalAdvance(text) : at.X + 4;
        double y = below ? at.Y + 4 + metrics.ascent() : at.Y - 4;
        if (!label.Detail) {
            x = std::clamp(x, 2.0,
                           std::max(2.0, size.width() - metrics.horizontalAdvance(text) - 2));
            y = std::clamp(y, metrics.ascent() + 2,
                           std::max(metrics.ascent() + 2, size.height() - metrics.descent() - 2));
        }
        painter.setPen(ToQt(label.Ink));
        painter.drawText(QPointF(x, y), text);
    }
}

void DrawingPainter::PaintLegend(QPainter& painter, QSizeF size) const {
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double pad = 6;
    const double swatch = 22;
    if (!drawing_->Legend.empty()) {
        double widest = 0;
        for (const LegendEntry& entry : drawing_->Legend) {
            widest = std::max(widest, metrics.horizontalAdvance(ToQt(entry.Text)));
        }
        const double width = pad * 3 + swatch + widest;
        const double height = pad * 2 + line * static_cast<double>(drawing_->Legend.size());
        const QRectF box(size.width() - width - pad, pad, width, height);
        painter.setPen(QColor(160, 160, 160));
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(box);
        painter.setBrush(Qt::NoBrush);
        double y = box.top() + pad;
        for (const LegendEntry& entry : drawing_->Legend) {
            const double middle = y + line / 2;
            painter.setPen(QPen(ToQt(entry.Ink), 3));
            painter.drawLine(QPointF(box.left() + pad, middle),
                             QPointF(box.left() + pad + swatch, middle));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(box.left() + pad * 2 + swatch, y + metrics.ascent()),
                             ToQt(entry.Text));
            y += line;
        }
    }
    if (!drawing_->CornerNote.empty()) {
        const QString note = ToQt(drawing_->CornerNote);
        const QRectF box(pad, size.height() - line - pad * 2,
                         metrics.horizontalAdvance(note) + pad * 2, line + pad);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(box);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + pad, box.top() + pad / 2 + metrics.ascent()), note);
    }
}

}  // namespace quillon::ui::qt
