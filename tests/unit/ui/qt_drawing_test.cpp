/*
 * Tests the Qt drawing code by painting drawings into images and looking for ink pixels at the
 * screen points that a fitted ViewTransform gives. DrawingPainter must fit and centre segments and
 * hide detail that spans too few pixels. DrawingWidget must zoom with the wheel, pan with the left
 * button, and settle from a quick picture to the exact one. A resizable DialogWindow must grow and
 * move its controls, and turn only three-dimensional drawings. QtPictureRenderer must give PNG and
 * SVG output of the asked size that match each other, survive extreme coordinates, stop when its
 * sink refuses, and repeat its bytes exactly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/unit/ui/rendered_picture.h"
#include "ui/dialog_template.h"
#include "ui/qt/dialog_window.h"
#include "ui/qt/drawing_painter.h"
#include "ui/qt/drawing_widget.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

// Strong red, so that Inked can tell the drawing's ink from the white ground; the blue brace {0,
// 0, 200} further down fails Inked on purpose.
constexpr Colour Ink{200, 0, 0};

// Uses bounds rather than equality because antialiased edges blend ink with white; a half blend,
// about (227, 127, 127), fails the green and blue bounds, while a pure Ink pixel passes.
bool Inked(const QImage& image, int x, int y) {
    const QColor pixel = image.pixelColor(x, y);
    return pixel.red() > 120 && pixel.green() < 120 && pixel.blue() < 120;
}

// Whether any pixel of the square of the given half side around (x, y) is inked.
bool InkedNear(const QImage& image, int x, int y, int half) {
    // Scans a square of (2·half+1)² pixels, so a half side of 6 covers 13×13; points off the image
    // are skipped, so a square at an edge never reads outside it.
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && Inked(image, x + dx, y + dy)) {
                return true;
            }
        }
    }
    return false;
}

// Two vertical lines of the drawing, at X = 0 and X = 10.
Drawing TwoPosts() {
    // Each post runs from Y −10 to 10 with width 3, and the 10 units between them leave an empty
    // middle that the first test checks stays unpainted.
    Drawing drawing;
    drawing.Segments.push_back({{0, -10, 0}, {0, 10, 0}, Ink, LineStyle::Solid, 3});
    drawing.Segments.push_back({{10, -10, 0}, {10, 10, 0}, Ink, LineStyle::Solid, 3});
    return drawing;
}

// Paints with the fitted view of the default orientation onto a white ARGB32 image, and ends the
// QPainter before the image is returned so that the painting is finished.
QImage Painted(const Drawing& drawing, QSize size) {
    const DrawingPainter painter(std::make_shared<const Drawing>(drawing));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    painter.Paint(canvas, painter.Fitted(Orientation{}, size), Orientation{}, size);
    canvas.end();
    return image;
}

TEST(DrawingPainter, FitsTheSegmentsAndShowsSymbolsAndDetailOnlyOnceReadable) {
    const QSize size(200, 200);
    const DrawingPainter posts(std::make_shared<const Drawing>(TwoPosts()));
    const ViewTransform view = posts.Fitted(Orientation{}, size);
    const PlanePoint left = view.ToScreen({0, 0});
    const PlanePoint right = view.ToScreen({10, 0});
    // The posts' midpoint, drawing X 5, lands within a pixel of 100 on a 200-wide image.
    EXPECT_NEAR((left.X + right.X) / 2, 100, 1) << "centred";
    const QImage image = Painted(TwoPosts(), size);
    EXPECT_TRUE(Inked(image, static_cast<int>(left.X), 100));
    EXPECT_TRUE(Inked(image, static_cast<int>(right.X), 100));
    // Nothing should be drawn midway between the posts, so a fill or a wrong scale would show up
    // here.
    EXPECT_FALSE(Inked(image, static_cast<int>((left.X + right.X) / 2), 100));

    // A node dot and a node number between the posts, shown only where the detail length spans
    // enough pixels; a title shows always.
    struct Case {
        double detailLength;
        bool detailShown;
    };
    // At this scale 0.5 spans too few pixels and 5 spans enough; a detail length of 0 shows detail
    // as well.
    for (const Case c : {Case{0.5, false}, Case{5, true}, Case{0, true}}) {
        SCOPED_TRACE(c.detailLength);
        Drawing drawing = TwoPosts();
        drawing.DetailLength = c.detailLength;
        drawing.Symbols.push_back({{5, -5, 0}, SymbolKind::Node, {}, Ink});
        // The label whose last field is true is hidden along with the dot, while the one marked
        // false, the title, shows in every case.
        drawing.Labels.push_back({{5, 5, 0}, "88", Ink, true});
        drawing.Labels.push_back({{5, -9, 0}, "TT", Ink, false});
        const QImage shown = Painted(drawing, size);
        const PlanePoint dot = view.ToScreen({5, -5});
        const PlanePoint number = view.ToScreen({5, 5});
        const PlanePoint title = view.ToScreen({5, -9});
        // The dot is tested at its exact pixel, because the symbol is drawn on its point.
        EXPECT_EQ(Inked(shown, static_cast<int>(dot.X), static_cast<int>(dot.Y)), c.detailShown);
        // Texts sit above and to the right of their point.
        EXPECT_EQ(
            InkedNear(shown, static_cast<int>(number.X) + 10, static_cast<int>(number.Y) - 8, 6),
            c.detailShown);
        // A 13×13 search around a point 10 right of and 8 above the label finds the glyphs without
        // depending on exact text metrics.
        EXPECT_TRUE(
            InkedNear(shown, static_cast<int>(title.X) + 10, static_cast<int>(title.Y) - 8, 6));
    }
}

TEST(DrawingWidget, TheWheelZoomsAboutTheCursorAndTheLeftButtonPans) {
    DrawingWidget widget(nullptr);
    widget.resize(200, 200);
    widget.Show(std::make_shared<const Drawing>(TwoPosts()), Orientation{});
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // The widget is expected to start in the same view that Fitted gives for 200×200, so these X
    // values locate the posts in its grab.
    const ViewTransform fitted = DrawingPainter(std::make_shared<const Drawing>(TwoPosts()))
                                     .Fitted(Orientation{}, {200, 200});
    const int left = static_cast<int>(fitted.ToScreen({0, 0}).X);
    const int right = static_cast<int>(fitted.ToScreen({10, 0}).X);
    ASSERT_TRUE(Inked(widget.grab().toImage(), right, 100));

    // Zoomed in about the left post: it stays under the cursor, the right one moves away.
    const QPointF cursor(left, 100);
    // A delta of +120 is one notch up, here a zoom in; the drawing point under the cursor keeps
    // its pixel, so the left post stays put while the right one moves away.
    QWheelEvent wheel(cursor, widget.mapToGlobal(cursor), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    QImage zoomed = widget.grab().toImage();
    EXPECT_TRUE(Inked(zoomed, left, 100));
    // A half side of 2 covers the 3-pixel post width, so finding no ink there means the post has
    // really moved.
    EXPECT_FALSE(InkedNear(zoomed, right, 100, 2));

    // Dragged 30 pixels to the right: the left post follows.
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The pan follows the pointer one to one, so the 30-pixel move from 100 to 130 moves the post
    // by exactly 30.
    QTest::mouseMove(&widget, QPoint(130, 100));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    const QImage panned = widget.grab().toImage();
    EXPECT_TRUE(Inked(panned, left + 30, 100));
    EXPECT_FALSE(InkedNear(panned, left, 100, 2));

    // A new drawing is fitted afresh; the same one keeps the view.
    widget.Show(std::make_shared<const Drawing>(TwoPosts()), Orientation{});
    // An equal drawing in a fresh pointer still fits the view again, so the right post is back at
    // its first pixel despite the zoom and the pan.
    EXPECT_TRUE(Inked(widget.grab().toImage(), right, 100));
}

// Short bars, a pixel or two long, crowded far more densely than the pixels they fall on.
Drawing DenseGrid() {
    // Makes 150×150 bars, one per unit square, 22,500 in all; fitted into 200 pixels that is
    // roughly one bar per 1.3 pixels, dense enough that a thinned picture differs visibly from the
    // exact one.
    Drawing drawing;
    for (int row = 0; row < 150; ++row) {
        for (int column = 0; column < 150; ++column) {
            const Point at{static_cast<double>(column), static_cast<double>(row), 0};
            drawing.Segments.push_back({at, {at.X + 0.6, at.Y + 0.3, 0}, Ink, LineStyle::Solid, 1});
        }
    }
    return drawing;
}

// How many pixels inside the frame differ between the widget as shown and the exact picture of
// the view.
int DifferentPixels(DrawingWidget& widget, const DrawingPainter& painter,
                    const ViewTransform& view) {
    // Both images are in RGB32, so that pixel() returns values that compare alike.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage exact(widget.size(), QImage::Format_RGB32);
    exact.fill(Qt::white);
    QPainter canvas(&exact);
    painter.Paint(canvas, view, Orientation{}, widget.size());
    canvas.end();
    int different = 0;
    // Skips the one-pixel border, so an edge drawn by the widget itself never counts as a
    // difference.
    for (int y = 1; y + 1 < exact.height(); ++y) {
        for (int x = 1; x + 1 < exact.width(); ++x) {
            different += shown.pixel(x, y) != exact.pixel(x, y) ? 1 : 0;
        }
    }
    return different;
}

TEST(DrawingWidget, WhileTheViewMovesAQuickPictureShowsAndAtRestTheExactOne) {
    const auto drawing = std::make_shared<const Drawing>(DenseGrid());
    const DrawingPainter painter(drawing);
    DrawingWidget widget(nullptr);
    widget.resize(200, 200);
    widget.Show(drawing, Orientation{});
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const ViewTransform fitted = painter.Fitted(Orientation{}, {200, 200});
    // Lets the view come to rest; by then the exact picture is expected, with no pixel different.
    QTest::qWait(400);
    EXPECT_EQ(DifferentPixels(widget, painter, fitted), 0) << "exact once it rests";

    const QPointF cursor(100, 100);
    QWheelEvent wheel(cursor, widget.mapToGlobal(cursor), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    // The exact view after one notch down (−120): a zoom out by a factor of 1.2 about the centre
    // (100, 100), used as the reference while the widget still shows its quick picture.
    const ViewTransform zoomed = ZoomedAbout(fitted, fitted, {100, 100}, 1 / 1.2);
    const int whileMoving = DifferentPixels(widget, painter, zoomed);
    EXPECT_GT(whileMoving, 0) << "thinned while it moves";
    const QImage quick = widget.grab().toImage();
    EXPECT_TRUE(InkedNear(quick, 100, 100, 2)) << "yet the structure shows";
    QTest::qWait(400);
    EXPECT_EQ(DifferentPixels(widget, painter, zoomed), 0) << "exact again once it rests";

    // A double click is a jump, not a motion: the fitted view shows exact at once.
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(DifferentPixels(widget, painter, fitted), 0);
}

TEST(DialogWindow, AResizableWindowGrowsItsDrawingAndMovesWhatFollowsItsEdges) {
    // GROWX and GROWY widen and heighten a control with the window, MOVEX and MOVEY shift it, and
    // a control with no flag, like the text, keeps its place.
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"GROWS\" 100 80 RESIZABLE\n"
        "DRAWING 10 \"\" 4 4 60 60 GROWX GROWY\n"
        "LISTBOX 11 \"\" 70 4 26 50 MOVEX GROWY\n"
        "PUSHBUTTON 2 \"Close\" 70 60 26 14 MOVEX MOVEY\n"
        "TEXT 12 \"Stays\" 4 68 30 8\n");
    Dialog dialog;
    dialog.Build(layout);
    dialog.Control(10)->Figure = std::make_shared<const Drawing>(TwoPosts());
    DialogWindow window(dialog, nullptr);
    // Geometry read before the window is shown and compared afterwards proves the layout is placed
    // at construction, not on first showing.
    const QRect unshown = window.ControlWidget(11)->geometry();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.ControlWidget(11)->geometry(), unshown) << "placed alike before and after";
    const QSize start = window.size();
    // The starting size is the minimum, so the window can grow but not shrink below its template.
    EXPECT_EQ(window.minimumSize(), start);
    auto before = [&](int id) { return window.ControlWidget(id)->geometry(); };
    const QRect drawing = before(10);
    const QRect list = before(11);
    const QRect button = before(2);
    const QRect label = before(12);
    auto* widget = dynamic_cast<DrawingWidget*>(window.ControlWidget(10));
    ASSERT_NE(widget, nullptr);
    // Compared by pointer: the widget shows the record's own Drawing object.
    EXPECT_EQ(widget->Shown(), dialog.Control(10)->Figure.get());

    window.resize(start + QSize(50, 30));
    QApplication::processEvents();
    // Growing by 50×30 widens the drawing by 50 and 30, moves the list 50 right while it grows 30
    // taller, moves the button by both, and leaves the label alone.
    EXPECT_EQ(before(10), drawing.adjusted(0, 0, 50, 30));
    EXPECT_EQ(before(11), list.translated(50, 0).adjusted(0, 0, 0, 30));
    EXPECT_EQ(before(2), button.translated(50, 30));
    EXPECT_EQ(before(12), label);

    // Turning by the right button is a three-dimensional drawing's only, and the record keeps
    // where it was turned to.
    auto rightDrag = [&] {
        // Drags 40 pixels right and 10 down with the right button; the expected result is
        // Turned(Orientation{}, 40, 10).
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        QTest::mouseMove(widget, QPoint(90, 60));
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(90, 60));
    };
    rightDrag();
    EXPECT_EQ(dialog.Control(10)->Turn.Turn, Orientation{}.Turn) << "a flat drawing does not turn";
    Drawing solid = TwoPosts();
    solid.ThreeDimensional = true;
    dialog.Control(10)->Figure = std::make_shared<const Drawing>(solid);
    // The window only picks up the replaced Figure on refresh, so the second drag turns the
    // three-dimensional drawing.
    window.RefreshFromRecord();
    rightDrag();
    // The record's Turn field must hold exactly the turn and tilt that Turned computes from the
    // same 40 and 10 pixel drag.
    const Orientation turned = Turned(Orientation{}, 40, 10);
    EXPECT_DOUBLE_EQ(dialog.Control(10)->Turn.Turn, turned.Turn);
    EXPECT_DOUBLE_EQ(dialog.Control(10)->Turn.Tilt, turned.Tilt);

    // A dialog that is not resizable keeps its size.
    const DialogTemplate fixedLayout = ParseDialogTemplate("DIALOG 8 \"FIXED\" 100 80\n");
    Dialog fixedDialog;
    fixedDialog.Build(fixedLayout);
    DialogWindow fixed(fixedDialog, nullptr);
    // A fixed size shows as equal minimum and maximum sizes.
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
}

TEST(QtPictureRenderer, PaintsPngAndSvgOfTheRequestedSize) {
    const std::optional<std::string> png =
        Rendered(TwoPosts(), Orientation{}, PictureFormat::Png, 320, 200);
    ASSERT_TRUE(png.has_value());
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(*png), "PNG"));
    EXPECT_EQ(image.size(), QSize(320, 200));
    // A half side of 160 around the centre covers the whole 320×200 image, so this only checks
    // that some ink was painted.
    EXPECT_TRUE(InkedNear(image, 160, 100, 160)) << "the posts are painted";

    // A zero width gives no picture at all, not an empty one.
    EXPECT_FALSE(Rendered(TwoPosts(), Orientation{}, PictureFormat::Png, 0, 200).has_value());

    // The orientation turns a three-dimensional drawing only.
    const Orientation side{90, 0};
    // A flat drawing ignores the side orientation, so its bytes equal those of the default view.
    EXPECT_EQ(Rendered(TwoPosts(), side, PictureFormat::Png, 320, 200), png);
    Drawing solid = TwoPosts();
    solid.ThreeDimensional = true;
    // The segment along Z, which only a turn can show differently, makes the turned and unturned
    // pictures differ.
    solid.Segments.push_back({{0, 0, 0}, {0, 0, 10}, Ink, LineStyle::Solid, 3});
    EXPECT_NE(Rendered(solid, side, PictureFormat::Png, 320, 200),
              Rendered(solid, Orientation{}, PictureFormat::Png, 320, 200));

    // Coordinates at the ends of the float range, as a loaded file may hold them, still paint.
    Drawing extreme = TwoPosts();
    // ±3e38 lies near the float limit of about 3.4e38, while 1e-30 to 2e-30 is a segment far
    // shorter than a pixel: the two extremes together.
    extreme.Segments.push_back({{-3e38, -3e38, 0}, {3e38, 3e38, 0}, Ink, LineStyle::Dashed, 1});
    extreme.Segments.push_back({{1e-30, 0, 0}, {2e-30, 0, 0}, Ink, LineStyle::Solid, 1});
    for (bool threeDimensional : {false, true}) {
        extreme.ThreeDimensional = threeDimensional;
        for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
            const std::optional<std::string> picture =
                Rendered(extreme, Orientation{}, format, 320, 200);
            ASSERT_TRUE(picture.has_value());
            // Only that the picture decodes is checked, not what these segments look like.
            EXPECT_TRUE(image.loadFromData(QByteArray::fromStdString(*picture),
                                           format == PictureFormat::Svg ? "SVG" : "PNG"));
        }
    }
}

TEST(QtPictureRenderer, AnSvgShowsWhatThePngShows) {
    // Posts, a dashed brace, a node dot with its number, a title, a legend and a corner note.
    Drawing drawing = TwoPosts();
    // A blue, dashed, 2-wide brace between the posts at Y 0.
    drawing.Segments.push_back({{0, 0, 0}, {10, 0, 0}, {0, 0, 200}, LineStyle::Dashed, 2});
    drawing.DetailLength = 5;
    drawing.Symbols.push_back({{5, -5, 0}, SymbolKind::Node, {}, Ink});
    drawing.Labels.push_back({{5, 5, 0}, "88", Ink, true});
    // The &, < and > must be escaped as entities in the SVG text, which is checked below.
    drawing.Labels.push_back({{0, 10, 0}, "Title & <more>", Ink, false});
    drawing.Legend.push_back({Ink, "Group 1"});
    drawing.CornerNote = "Lengths in m";
    const std::optional<std::string> svg =
        Rendered(drawing, Orientation{}, PictureFormat::Svg, 320, 200);
    ASSERT_TRUE(svg.has_value());
    // The SVG must begin with the XML declaration at offset 0.
    EXPECT_EQ(svg->find("<?xml"), 0u);
    EXPECT_NE(svg->find("viewBox=\"0 0 320 200\""), std::string::npos);
    for (const char* text : {">88<", ">Title &amp; &lt;more&gt;<", ">Group 1<", ">Lengths in m<",
                             "stroke-dasharray=\"8,4\""}) {
        EXPECT_NE(svg->find(text), std::string::npos) << text;
    }
    EXPECT_EQ(svg->find("<svg", svg->find("<svg") + 1), std::string::npos)
        << "one document, not one inside another";

    // Painted back, the SVG has the posts, the brace and the dot where the PNG has them.
    QImage fromSvg(QSize(320, 200), QImage::Format_ARGB32);
    ASSERT_TRUE(fromSvg.loadFromData(QByteArray::fromStdString(*svg), "SVG"));
    QImage fromPng;
    ASSERT_TRUE(fromPng.loadFromData(
        QByteArray::fromStdString(*Rendered(drawing, Orientation{}, PictureFormat::Png, 320, 200)),
        "PNG"));
    const ViewTransform view =
        DrawingPainter(std::make_shared<const Drawing>(drawing)).Fitted(Orientation{}, {320, 200});
    // Each point lies on the left post, on the right post, or on the node dot.
    for (const PlanePoint& at : {PlanePoint{0, 5}, PlanePoint{10, -5}, PlanePoint{5, -5}}) {
        const PlanePoint pixel = view.ToScreen(at);
        const int x = static_cast<int>(pixel.X);
        const int y = static_cast<int>(pixel.Y);
        EXPECT_TRUE(InkedNear(fromPng, x, y, 1)) << at.X << " " << at.Y;
        EXPECT_TRUE(InkedNear(fromSvg, x, y, 1)) << at.X << " " << at.Y;
    }
    // A pixel near the top centre checks that the SVG is painted on a white ground.
    EXPECT_EQ(fromSvg.pixelColor(160, 2), QColor(Qt::white)) << "on a white ground";
    const PlanePoint brace = view.ToScreen({2.5, 0});
    // A dash gap may fall midway along the brace, so the test only requires that the SVG and the
    // PNG agree on whether blue shows there.
    EXPECT_EQ(
        fromSvg.pixelColor(static_cast<int>(brace.X), static_cast<int>(brace.Y)).blue() > 150,
        fromPng.pixelColor(static_cast<int>(brace.X), static_cast<int>(brace.Y)).blue() > 150);
}

TEST(QtPictureRenderer, StopsWhenTheSinkRefusesAPiece) {
    Drawing many;
    // 20,000 segments, enough that the output comes in more than two pieces, so a refusal at the
    // second still leaves work to stop.
    for (int i = 0; i < 20000; ++i) {
        many.Segments.push_back({{0, static_cast<double>(i), 0},
                                 {1, static_cast<double>(i) + 0.5, 0},
                                 Ink,
                                 LineStyle::Solid,
                                 1});
    }
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
        QtPictureRenderer renderer;
        int pieces = 0;
        // The sink accepts the first piece and refuses the second (++pieces gives 2, not < 2), and
        // Render then reports failure with false.
        EXPECT_FALSE(renderer.Render(many, Orientation{}, format, 800, 600,
                                     [&pieces](std::string_view) { return ++pieces < 2; }));
        EXPECT_EQ(pieces, 2) << "nothing more is offered once a piece is refused";
        const std::optional<std::string> whole = Rendered(many, Orientation{}, format, 800, 600);
        ASSERT_TRUE(whole.has_value());
        // Rendering the same drawing twice must give identical bytes, so that output can be
        // compared exactly.
        EXPECT_EQ(Rendered(many, Orientation{}, format, 800, 600), whole)
            << "rendered twice, the same bytes";
    }
}

}  // namespace
}  // namespace quillon::ui::qt
