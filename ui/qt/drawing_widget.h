#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "ui/qt/drawing_painter.h"
#include "ui/view_transform.h"

namespace quillon::ui::qt {

// Shows a drawing control: fitted when a drawing arrives, zoomed by the wheel about the
// cursor, panned by dragging with the left button, and a three-dimensional drawing turned by
// dragging with the right one. A double click fits it again. At rest the exact picture is
// painted once and kept, so a repaint of the same view costs nothing; while the view moves a
// quick, thinned picture shows, and the exact one returns a moment after the motion stops.
class DrawingWidget final : public QWidget {
  public:
    explicit DrawingWidget(QWidget* parent);

    // Shows the drawing; a new one (another address) is fitted afresh, seen from the
    // orientation, and the same one keeps the person's view.
    void Show(const std::shared_ptr<const Drawing>& drawing, const Orientation& orientation);
    // What the widget shows; null before any drawing.
    const Drawing* Shown() const { return painter_ ? &painter_->Shown() : nullptr; }
    // Told where the person turned the drawing to, at each step of a drag.
    std::function<void(const Orientation&)> OnTurned;
    // Rings the place and brings it to the middle (ui::CentredOn); a place already marked (the
    // same address) leaves the view as the person put it, and null takes the ring away.
    void Mark(const std::shared_ptr<const Point>& place);
    // The place ringed; null when none.
    const Point* Marked() const { return marked_.get(); }
    // Paints the overlay over the drawing in the same view, without touching the kept picture;
    // null takes it away.
    void ShowOverlay(const std::shared_ptr<const Drawing>& overlay);
    // The overlay shown; null when none.
    const Drawing* Overlay() const { return overlay_ ? &overlay_->Shown() : nullptr; }
    // Where a point of the drawing shows on the widget now.
    QPointF PixelOf(const Point& at) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Fit();
    // The view changed by the person's hand: quick pictures until it rests.
    void Moving();
    // Whether the kept picture is of what is shown now: however the view came to change, a
    // picture of another view is never shown as exact.
    bool PictureShowsView() const;
    void PaintExactPicture();

    std::optional<DrawingPainter> painter_;
    Orientation orientation_;
    ViewTransform fitted_;
    ViewTransform view_;
    // Whether the person moved the view; an untouched view is fitted again when resized.
    bool moved_ = false;
    Qt::MouseButton dragging_ = Qt::NoButton;
    QPoint lastDrag_;
    std::shared_ptr<const Point> marked_;
    std::optional<DrawingPainter> overlay_;
    // The exact picture last painted, and what it shows.
    QImage picture_;
    struct PictureOf {
        const Drawing* Figure = nullptr;
        QSize Size;
        ViewTransform View;
        Orientation Turn;
    } pictureOf_;
    // Runs from the last motion until the view rests.
    QTimer resting_;
};

}  // namespace quillon::ui::qt
