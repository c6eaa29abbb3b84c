/*
 * Checks what the drawing views add to help a person read a structure: a right-button drag turns
 * it about its own middle, a three-dimensional drawing gets an axis marker in the lower right
 * corner, and a marked place is ringed and centred. Every check reads the pixels of a grabbed or
 * painted image by colour: Like matches a colour within a summed channel distance, Count tallies
 * the matches in a rectangle, and Extent boxes them. All three tests draw the grey truss of
 * FarTruss, which lies far from the origin, so a view that turned or centred about the origin
 * would lose it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

#include "tests/unit/ui/rendered_picture.h"
#include "ui/qt/drawing_painter.h"
#include "ui/qt/drawing_widget.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

// The structure is grey, so that the colours of the axis marker and of the mark stand out.
constexpr Colour Grey{90, 90, 90};
// The colours the tests look for in the marker's X, Y and Z arms and in the ring around a marked
// place.
const QColor XArm(200, 40, 40);
const QColor YArm(30, 140, 30);
const QColor ZArm(40, 80, 210);
const QColor MarkInk(160, 0, 160);

// Alike when the red, green and blue differences add up to less than 40, whatever the alpha. Grey
// 90,90,90 matches 100,100,100 (a sum of 30) but not 110,110,110 (a sum of 60), so the blended
// edges of a line count only when near its full colour.
bool Like(const QColor& pixel, const QColor& colour) {
    return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
               std::abs(pixel.blue() - colour.blue()) <
           40;
}

// How many pixels of the rectangle have about the colour.
int Count(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    // Only the part of the rectangle that lies on the image is read, so pixelColor is never asked
    // for a point off it, and a rectangle reaching past the edge counts only what it covers.
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            count += Like(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// The box of the pixels of about the colour; empty when there are none.
QRect Extent(const QImage& image, const QColor& colour) {
    // A default QRect is null, and uniting it with the first match's 1 x 1 box gives that box, so
    // the extent starts at the first match and stays null when nothing matches.
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Like(image.pixelColor(x, y), colour)) {
                extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return extent;
}

// A box truss of three frames at X = 1000, 1005 and 1010, far from the origin.
Drawing FarTruss(bool threeDimensional) {
    Drawing drawing;
    drawing.ThreeDimensional = threeDimensional;
    // Each pair gives Z then Y of a frame's corner. The frames span 4 along Z and 3 along Y, which
    // puts the truss's middle at (1005, 1.5, 2), the point the turning test keeps centred.
    const double corners[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    for (double x : {1000.0, 1005.0, 1010.0}) {
        for (int c = 0; c < 4; ++c) {
            const double* from = corners[c];
            const double* to = corners[(c + 1) % 4];
            drawing.Segments.push_back(
                {{x, from[1], from[0]}, {x, to[1], to[0]}, Grey, LineStyle::Solid, 2});
            // Bars run from each corner to the next frame, which the last frame lacks: 12 frame
            // edges and 8 bars, 20 segments in all.
            if (x < 1010) {
                drawing.Segments.push_back(
                    {{x, from[1], from[0]}, {x + 5, from[1], from[0]}, Grey, LineStyle::Solid, 2});
            }
        }
    }
    return drawing;
}

// The 110-pixel square at the bottom right, where the marker must lie; for 400 x 300 it spans x
// 290 to 399 and y 190 to 299.
const QRect LowerRightCorner(const QSize& size) {
    return {size.width() - 110, size.height() - 110, 110, 110};
}

TEST(DrawingWidget, TurningByTheRightButtonKeepsAStructureFarFromTheOriginInView) {
    DrawingWidget widget(nullptr);
    widget.resize(320, 240);
    widget.Show(std::make_shared<const Drawing>(FarTruss(true)), Orientation{});
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // The middle of the 320 x 240 widget, where the truss's middle must stay after every drag.
    const QPointF middle(160, 120);
    // Drags that turn, tilt, turn back past the start, and do both at once, each begun at the same
    // point.
    const QPoint drags[] = {{60, 0}, {0, 40}, {-150, 0}, {90, -120}};
    QPoint at(100, 100);
    for (const QPoint& drag : drags) {
        SCOPED_TRACE(std::to_string(drag.x()) + "," + std::to_string(drag.y()));
        QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, at);
        // The pointer reports a drag in steps.
        for (int step = 1; step <= 4; ++step) {
            // QPoint division rounds, so the first step of (90, -120) lands at (23, -30); the
            // fourth lands on at + drag, where the button is let go.
            QTest::mouseMove(&widget, at + drag * step / 4);
        }
        QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, at + drag);
        // PixelOf maps a point of the drawing to widget pixels; the truss's middle must stay
        // within a millionth of a pixel of the widget's middle.
        const QPointF centre = widget.PixelOf({1005, 1.5, 2});
        EXPECT_NEAR(centre.x(), middle.x(), 1e-6);
        EXPECT_NEAR(centre.y(), middle.y(), 1e-6);
        const QImage shown = widget.grab().toImage();
        const QRect structure = Extent(shown, QColor(90, 90, 90));
        // More than 200 grey pixels means the truss is still drawn and not turned out of sight;
        // its grey box must also cover the middle.
        EXPECT_GT(Count(shown, shown.rect(), QColor(90, 90, 90)), 200) << "still in view";
        EXPECT_TRUE(structure.contains(middle.toPoint())) << "about its middle";
    }
}

TEST(DrawingPainter, AThreeDimensionalDrawingShowsItsAxesTurnedInTheCorner) {
    const QSize size(400, 300);
    auto painted = [&](bool threeDimensional, const Orientation& orientation) {
        const DrawingPainter painter(std::make_shared<const Drawing>(FarTruss(threeDimensional)));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        painter.Paint(canvas, painter.Fitted(orientation, size), orientation, size);
        canvas.end();
        return image;
    };
    const QRect corner = LowerRightCorner(size);
    const QImage flat = painted(false, Orientation{});
    for (const QColor& arm : {XArm, YArm, ZArm}) {
        EXPECT_EQ(Count(flat, flat.rect(), arm), 0) << "a flat drawing has no marker";
    }
    const QImage isometric = painted(true, Orientation{});
    for (const QColor& arm : {XArm, YArm, ZArm}) {
        EXPECT_GT(Count(isometric, corner, arm), 20) << arm.name().toStdString();
        // The whole image holds as many pixels of each arm colour as the corner does, so nothing
        // of the marker is painted elsewhere and the truss shows none of those colours.
        EXPECT_EQ(Count(isometric, corner, arm), Count(isometric, isometric.rect(), arm))
            << "only in the corner";
    }
    // Seen from the front, Z points at the viewer and X lies flat: the marker turns.
    const QImage front = painted(true, Orientation{0, 0});
    // From the front the Z arm points at the viewer and shows short, with fewer than half of its
    // isometric pixels.
    EXPECT_LT(Count(front, corner, ZArm), Count(isometric, corner, ZArm) / 2);
    // X lying across the screen keeps its pixels within 16 rows, while the slanting isometric X
    // arm spans more than that.
    EXPECT_LE(Extent(front, XArm).height(), 16) << "X across the screen, its letter beside it";
    EXPECT_GT(Extent(isometric, XArm).height(), 16);

    // Save Picture shows it too, as turned.
    const std::optional<std::string> png =
        Rendered(FarTruss(true), Orientation{0, 0}, PictureFormat::Png, 400, 300);
    ASSERT_TRUE(png.has_value());
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(QByteArray::fromStdString(*png), "PNG"));
    // The saved picture comes from the same drawing and orientation, so its corner holds as many
    // X-arm pixels as the painted front view, and the grey truss is there too.
    EXPECT_EQ(Count(saved, corner, XArm), Count(front, corner, XArm));
    EXPECT_GT(Count(saved, saved.rect(), QColor(90, 90, 90)), 200);
}

TEST(DrawingWidget, AMarkedPlaceIsRingedInTheMiddleAndEachRequestBringsItBack) {
    DrawingWidget widget(nullptr);
    widget.resize(300, 200);
    Drawing drawing = FarTruss(false);
    widget.Show(std::make_shared<const Drawing>(drawing), Orientation{});
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QPointF middle(150, 100);
    // A 68-pixel square centred on the middle (116 + 34 = 150, 66 + 34 = 100), where all of the
    // ring must fall.
    const QRect around(116, 66, 68, 68);
    EXPECT_EQ(Count(widget.grab().toImage(), widget.rect(), MarkInk), 0);

    const Point place{1010, 4, 0};
    const auto request = std::make_shared<const Point>(place);
    // The pixel distance from X = 1000 to X = 1005, the zoom that marking must keep here.
    const double before = widget.PixelOf({1005, 0, 0}).x() - widget.PixelOf({1000, 0, 0}).x();
    widget.Mark(request);
    // Marked hands back the very pointer it was given.
    EXPECT_EQ(widget.Marked(), request.get());
    EXPECT_NEAR(widget.PixelOf(place).x(), middle.x(), 1e-6);
    EXPECT_NEAR(widget.PixelOf(place).y(), middle.y(), 1e-6);
    EXPECT_NEAR(widget.PixelOf({1005, 0, 0}).x() - widget.PixelOf({1000, 0, 0}).x(), before, 1e-6)
        << "the zoom kept";
    const QImage ringed = widget.grab().toImage();
    EXPECT_GT(Count(ringed, around, MarkInk), 30);
    EXPECT_EQ(Count(ringed, around, MarkInk), Count(ringed, ringed.rect(), MarkInk));

    // Panned away, the same request leaves the view; a new one brings the place back.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&widget, QPoint(60, 100));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
    // This is the same pointer as before, so marking again leaves the pan alone and the place
    // stays 40 pixels left of the middle; only a new request, even for the same place, centres it
    // again.
    widget.Mark(request);
    EXPECT_NEAR(widget.PixelOf(place).x(), middle.x() - 40, 1e-6);
    widget.Mark(std::make_shared<const Point>(place));
    EXPECT_NEAR(widget.PixelOf(place).x(), middle.x(), 1e-6);

    // No place: the ring goes, the view stays.
    widget.Mark(nullptr);
    EXPECT_EQ(widget.Marked(), nullptr);
    EXPECT_NEAR(widget.PixelOf(place).x(), middle.x(), 1e-6);
    EXPECT_EQ(Count(widget.grab().toImage(), widget.rect(), MarkInk), 0);

    // Where the detail cannot be read, the view zooms in until it can.
    drawing.DetailLength = 0.5;
    widget.Show(std::make_shared<const Drawing>(drawing), Orientation{});
    widget.Mark(std::make_shared<const Point>(place));
    EXPECT_NEAR(widget.PixelOf({1000.5, 0, 0}).x() - widget.PixelOf({1000, 0, 0}).x(),
                2 * DetailPixels, 1e-6);
    EXPECT_NEAR(widget.PixelOf(place).x(), middle.x(), 1e-6);
}

}  // namespace
}  // namespace quillon::ui::qt
