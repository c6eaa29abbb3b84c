#include "ui/qt/drawing_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "ui/qt/view_aids.h"

namespace quillon::ui::qt {

namespace {

// The view rests once it has not moved for this long; the exact picture then follows.
constexpr int RestingMilliseconds = 100;

// One notch of the wheel (120 eighths of a degree) zooms by a fifth.
double WheelFactor(int eighthsOfDegree) {
    return std::pow(1.2, eighthsOfDegree / 120.0);
}

PlanePoint ToPlane(QPointF point) {
    return {point.x(), point.y()};
}

}  // namespace

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resting_.setSingleShot(true);
    resting_.setInterval(RestingMilliseconds);
    connect(&resting_, &QTimer::timeout, this, [this] { update(); });
}

void DrawingWidget::Show(const std::shared_ptr<const Drawing>& drawing,
                         const Orientation& orientation) {
    if (drawing.get() == Shown()) {
        return;
    }
    painter_.reset();
    // Another drawing may come to lie where one kept in the picture lay.
    pictureOf_ = {};
    if (drawing) {
        painter_.emplace(drawing);
    }
    orientation_ = orientation;
    Fit();
    update();
}

void DrawingWidget::Fit() {
    moved_ = false;
    if (painter_) {
        fitted_ = painter_->Fitted(orientation_, size());
        view_ = fitted_;
    }
}

void DrawingWidget::Mark(const std::shared_ptr<const Point>& place) {
    if (place == marked_) {
        return;
    }
    marked_ = place;
    if (painter_ && place) {
        const Projection project(painter_->Shown().ThreeDimensional, orientation_);
        view_ = CentredOn(view_, fitted_, project(*place), width(), height(),
                          painter_->Shown().DetailLength);
        moved_ = true;
    }
    update();
}

void DrawingWidget::ShowOverlay(const std::shared_ptr<const Drawing>& overlay) {
    if (overlay.get() == Overlay()) {
        return;
    }
    overlay_.reset();
    if (overlay) {
        overlay_.emplace(overlay);
    }
    update();
}

QPointF DrawingWidget::PixelOf(const Point& at) const {
    if (!painter_) {
        return {};
    }
    const PlanePoint pixel =
        view_.ToScreen(Projection(painter_->Shown().ThreeDimensional, orientation_)(at));
    return {pixel.X, pixel.Y};
}

void DrawingWidget::Moving() {
    moved_ = true;
    resting_.start();
    update();
}

bool DrawingWidget::PictureShowsView() const {
    const PictureOf& of = pictureOf_;
    return of.Figure == Shown() && of.Size == size() && of.View.ScaleX == view_.ScaleX &&
           of.View.ScaleY == view_.ScaleY && of.View.OriginX == view_.OriginX &&
           of.View.OriginY == view_.OriginY && of.Turn.Turn == orientation_.Turn &&
           of.Turn.Tilt == orientation_.Tilt;
}

void DrawingWidget::PaintExactPicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (picture_.size() != pixels) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
    }
    pictureOf_ = {Shown(), size(), view_, orientation_};
    if (picture_.isNull()) {
        return;  // no room to paint in
    }
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    painter_->Paint(painter, view_, orientation_, size());
}

void DrawingWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter_ && !resting_.isActive()) {
        if (!PictureShowsView()) {
            PaintExactPicture();
        }
        painter.drawImage(QPointF(0, 0), picture_);
    } else {
        painter.fillRect(rect(), Qt::white);
        if (painter_) {
            painter_->PaintQuick(painter, view_, orientation_, size());
        }
    }
    // On top of either picture, so they show while the view moves too: the overlay's segments
    // (it is small, so painted afresh each time), then the chosen gap.
    if (painter_ && overlay_) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        overlay_->ForEachPen(
            view_, orientation_, size(), 1, nullptr,
            [&painter](const QPen& pen, const QVector<QLineF>& lines, const QVector<QRectF>&) {
                painter.setPen(pen);
                painter.drawLines(lines);
            });
        painter.restore();
    }
    if (painter_ && marked_) {
        PaintPlaceMark(painter, PixelOf(*marked_));
    }
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawingWidget::resizeEvent(QResizeEvent* event) {
    // Resizing is a motion too: a window dragged larger shows quick pictures until it rests.
    resting_.start();
    if (!moved_) {
        Fit();
    } else {
        // A moved view keeps what was in the middle of the control in its middle.
        const QSize grown = event->size() - event->oldSize();
        view_ = Panned(view_, grown.width() / 2.0, grown.height() / 2.0);
        fitted_ = Panned(fitted_, grown.width() / 2.0, grown.height() / 2.0);
    }
}

void DrawingWidget::wheelEvent(QWheelEvent* event) {
    if (!painter_ || event->angleDelta().y() == 0) {
        return;
    }
    view_ = ZoomedAbout(view_, fitted_, ToPlane(event->position()),
                        WheelFactor(event->angleDelta().y()));
    Moving();
    event->accept();
}

void DrawingWidget::mousePressEvent(QMouseEvent* event) {
    const bool turns = painter_ && painter_->Shown().ThreeDimensional;
    if (event->button() == Qt::LeftButton || (event->button() == Qt::RightButton && turns)) {
        dragging_ = event->button();
        lastDrag_ = event->position().toPoint();
        setCursor(dragging_ == Qt::LeftButton ? Qt::ClosedHandCursor : Qt::SizeAllCursor);
    }
}

void DrawingWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!painter_ || dragging_ == Qt::NoButton) {
        return;
    }
    const QPoint now = event->position().toPoint();
    const QPoint moved = now - lastDrag_;
    lastDrag_ = now;
    if (dragging_ == Qt::LeftButton) {
        view_ = Panned(view_, moved.x(), moved.y());
    } else {
        // The drawing turns about its centre, which stays where it is on the screen.
        const Orientation from = orientation_;
        orientation_ = Turned(orientation_, moved.x(), moved.y());
        view_ = TurnedAbout(view_, painter_->Centre(), from, orientation_);
        if (OnTurned) {
            OnTurned(orientation_);
        }
    }
    Moving();
}

void DrawingWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == dragging_) {
        dragging_ = Qt::NoButton;
        unsetCursor();
    }
}

void DrawingWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Fit();
        update();
    }
}

}  // namespace quillon::ui::qt
