// Draws Quillon's button and window images and writes them into the folder given as argument:
// ten multi-size .ico icons and two 32-bit .bmp button bitmaps with alpha.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Icons are drawn on a 32x32 grid and scaled to each size, bitmaps on their own pixel grid.
constexpr double kGrid = 32.0;
// The same order drives both the rendered images and the ico entries, so verify compares found[i]
// with images[i] entry by entry.
constexpr int kIconSizes[] = {32, 48, 16};  // 32 first: a plain QImage/QPixmap load gets it
// Bitmaps are drawn unscaled on this 48x32 pixel grid, which is why drawUnit and drawLoad use x
// coordinates up to about 45.
constexpr int kBitmapWidth = 48;
constexpr int kBitmapHeight = 32;
const QColor kInk(0x1e, 0x1e, 0x24);
const QColor kNodeRed(0xe0, 0x32, 0x28);
const QColor kBarBlue(0x2a, 0x4d, 0x8f);

using Draw = std::function<void(QPainter&)>;

// Round caps and joins keep the ends and corners of thick strokes soft at every scaled size.
QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The pen and brush stay set on the painter after the call, so later draws that rely on other
// settings must set their own.
void fillShape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
               double width) {
    p.setPen(roundPen(line, width));
    p.setBrush(fill);
    p.drawPath(path);
}

// Closing the subpath joins the last point back to the first, so the outline has no gap where the
// polygon starts.
QPainterPath polygonPath(const QPolygonF& poly) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// A solid arrow whose outline is one polygon, so the head and shaft share a single border.
void drawArrow(QPainter& p, QPointF from, QPointF to, double shaft, double headLength,
               double headHalf, const QColor& fill, const QColor& line) {
    // `from` must differ from `to`, because u is d divided by its length. For example, from (0,0)
    // to (10,0) gives u = (1,0) and n = (0,1).
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * headLength;
    // The seven points go along one shaft edge, out to a barb, to the tip, to the other barb, and
    // back along the other shaft edge. With shaft 3 and headHalf 4.5, the head sticks out 3 beyond
    // each shaft edge.
    const QPolygonF poly{from + n * (shaft / 2), base + n * (shaft / 2), base + n * headHalf,   to,
                         base - n * headHalf,    base - n * (shaft / 2), from - n * (shaft / 2)};
    fillShape(p, polygonPath(poly), fill, line, 1.0);
}

void drawNode(QPainter& p, QPointF at, double radius) {
    p.setPen(roundPen(kInk, 1.2));
    p.setBrush(kNodeRed);
    p.drawEllipse(at, radius, radius);
}

// Hatched ground as in structural drawings: a heavy line with short strokes below it.
void drawGround(QPainter& p, double x0, double x1, double y) {
    p.setPen(roundPen(kInk, 1.4));
    // Strokes start 4 units in and repeat every 4 units, each running 4 left and 5 down. The 0.1
    // keeps the last one despite rounding in the sum. With x0 2 and x1 30 there are seven strokes,
    // at x 6, 10, …, 30.
    for (double x = x0 + 4; x <= x1 + 0.1; x += 4) {
        p.drawLine(QPointF(x, y), QPointF(x - 4, y + 5));
    }
    // The heavy line is drawn after the strokes, so it covers their upper ends.
    p.setPen(roundPen(kInk, 2.6));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

// A sheet of paper with its top-right corner folded over.
void drawSheet(QPainter& p, const QRectF& r, double fold, const QColor& paper) {
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    fillShape(p, sheet, paper, kInk, 1.4);

    // The grey triangle fills the corner that the sheet's path cuts off, drawing the folded-over
    // flap.
    const QPolygonF ear{QPointF(r.right() - fold, r.top()),
                        QPointF(r.right() - fold, r.top() + fold),
                        QPointF(r.right(), r.top() + fold)};
    fillShape(p, polygonPath(ear), QColor(0xc8, 0xcd, 0xd6), kInk, 1.2);
}

void drawOpen(QPainter& p) {
    const QColor edge(0x6e, 0x48, 0x00);
    QPainterPath back;
    back.moveTo(3, 5);
    back.lineTo(11, 5);
    back.lineTo(13.5, 8.5);
    back.lineTo(27, 8.5);
    back.lineTo(27, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    fillShape(p, back, QColor(0xc9, 0x8a, 0x12), edge, 1.4);

    // A sheet peeking out shows the folder holds files.
    p.setPen(roundPen(QColor(0x70, 0x70, 0x78), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 10.5, 16, 10));

    // Both gradient points share x, so the colour changes only from top to bottom across the flap.
    QLinearGradient flapFill(QPointF(0, 14), QPointF(0, 27));
    flapFill.setColorAt(0, QColor(0xff, 0xe0, 0x6a));
    flapFill.setColorAt(1, QColor(0xf2, 0xae, 0x1c));
    const QPolygonF flap{QPointF(9, 14), QPointF(31, 14), QPointF(26, 27), QPointF(3, 27)};
    fillShape(p, polygonPath(flap), flapFill, edge, 1.4);
}

void drawInputFile(QPainter& p) {
    drawSheet(p, QRectF(5, 2, 22, 28), 7, Qt::white);

    // A header bar and three columns of short strokes read as a table of numbers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x6f, 0xd0));
    p.drawRect(QRectF(8, 5.5, 10, 3.5));

    const QPen numbers = QPen(QColor(0x1f, 0x4f, 0xa0), 2.0, Qt::SolidLine, Qt::FlatCap);
    const QPen values = QPen(QColor(0x55, 0x5c, 0x68), 2.0, Qt::SolidLine, Qt::FlatCap);
    // y takes the values 13, 17, 21 and 25, giving four rows. Each row has a blue number stroke
    // and two grey value strokes.
    for (double y = 13; y <= 26; y += 4) {
        p.setPen(numbers);
        p.drawLine(QPointF(8, y), QPointF(11, y));
        p.setPen(values);
        p.drawLine(QPointF(13, y), QPointF(18, y));
        p.drawLine(QPointF(20, y), QPointF(24, y));
    }
}

void drawNotepad(QPainter& p) {
    QLinearGradient paper(QPointF(0, 4), QPointF(0, 30));
    paper.setColorAt(0, QColor(0xff, 0xf8, 0xc4));
    paper.setColorAt(1, QColor(0xfb, 0xe8, 0x8a));
    QPainterPath page;
    page.addRect(QRectF(3, 4, 21, 25));
    fillShape(p, page, paper, kInk, 1.4);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0x3a, 0x2e));
    p.drawRect(QRectF(3.7, 4.7, 19.6, 3.3));
    p.setPen(roundPen(kInk, 1.3));
    // x takes the values 7, 11.5, 16 and 20.5, giving four binding rings that cross the red top
    // band.
    for (double x = 7; x <= 21; x += 4.5) {
        p.drawLine(QPointF(x, 2), QPointF(x, 6));
    }

    p.setPen(QPen(QColor(0x5a, 0x6a, 0x86), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (double y = 12; y <= 26; y += 3.5) {
        // Rows at y 12, 15.5 and 19 reach x 21. Those at 22.5 and 26 stop at 15, which leaves room
        // for the magnifier.
        p.drawLine(QPointF(6, y), QPointF(y < 20 ? 21 : 15, y));
    }

    const QPointF centre(21, 19.5);
    // The handle is drawn before the lens, so the translucent lens covers its inner end.
    p.setPen(roundPen(QColor(0x3a, 0x26, 0x16), 4.2));
    p.drawLine(QPointF(25.5, 24), QPointF(29.5, 28));
    p.setPen(roundPen(QColor(0x40, 0x44, 0x4c), 2.4));
    p.setBrush(QColor(0xa6, 0xd8, 0xff, 200));
    p.drawEllipse(centre, 6.2, 6.2);
    p.setPen(roundPen(QColor(255, 255, 255, 230), 1.3));
    // Qt arc angles are in sixteenths of a degree, so this is a 70° highlight starting at 95°, on
    // the upper left of the lens.
    p.drawArc(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), 95 * 16, 70 * 16);
}

void drawCoord(QPainter& p) {
    const QColor red(0xd8, 0x26, 0x1c);
    const QColor green(0x1c, 0x96, 0x2c);
    const QPointF origin(7, 25);
    // Both arrows start 1.5 back from the origin, half their shaft width of 3, so the shafts
    // overlap into a closed corner under the black dot.
    drawArrow(p, origin + QPointF(-1.5, 0), QPointF(31, 25), 3.0, 7.5, 4.5, red, kInk);
    drawArrow(p, origin + QPointF(0, 1.5), QPointF(7, 1), 3.0, 7.5, 4.5, green, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(origin, 2.4, 2.4);

    // Darker strokes draw an X beside the red axis and a Y beside the green one.
    p.setPen(roundPen(red.darker(130), 2.2));
    p.drawLine(QPointF(22, 12), QPointF(28, 19));
    p.drawLine(QPointF(28, 12), QPointF(22, 19));
    p.setPen(roundPen(green.darker(130), 2.2));
    p.drawLine(QPointF(13, 2.5), QPointF(16, 6.5));
    p.drawLine(QPointF(19, 2.5), QPointF(16, 6.5));
    p.drawLine(QPointF(16, 6.5), QPointF(16, 10.5));
}

void drawTopo(QPainter& p) {
    const QPointF nodes[] = {{4, 25}, {16, 25}, {28, 25}, {10, 8}, {22, 8}};
    // Each bar holds two indexes into nodes. All bars are drawn before any node, so the red dots
    // sit on top of the bar ends.
    const int bars[][2] = {{0, 1}, {1, 2}, {3, 4}, {0, 3}, {3, 1}, {1, 4}, {4, 2}};
    p.setPen(roundPen(kBarBlue, 2.6));
    for (const auto& bar : bars) {
        p.drawLine(nodes[bar[0]], nodes[bar[1]]);
    }
    for (const QPointF& node : nodes) {
        drawNode(p, node, 3.2);
    }
}

void drawElem(QPainter& p) {
    const QPointF a(6, 25);
    const QPointF b(26, 7);
    // The 8.5-wide ink line under the 6-wide blue one leaves a 1.25 border on each side of the
    // bar.
    p.setPen(QPen(kInk, 8.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x3f, 0x78, 0xd4), 6.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    // A light stripe along the upper face gives the bar some depth.
    const QPointF offset(-1.2, -1.35);
    p.setPen(QPen(QColor(0xa8, 0xcb, 0xff), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a + offset, b + offset);
    drawNode(p, a, 4.4);
    drawNode(p, b, 4.4);
}

void drawMat(QPainter& p) {
    const QPolygonF section{{4, 4},   {28, 4}, {28, 10}, {19, 10}, {19, 22}, {28, 22},
                            {28, 28}, {4, 28}, {4, 22},  {13, 22}, {13, 10}, {4, 10}};
    const QPainterPath shape = polygonPath(section);
    QLinearGradient steel(QPointF(4, 4), QPointF(28, 28));
    steel.setColorAt(0, QColor(0xd4, 0xdd, 0xe8));
    steel.setColorAt(1, QColor(0x6a, 0x7f, 0x99));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPath(shape);

    // Diagonal hatching marks a cut through solid material.
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(0x44, 0x55, 0x6c), 1.0));
    // Each line rises 32 over 32 across the whole grid. Starting at x −28 in steps of 4.5 covers
    // the section from its left edge to its right edge.
    for (double x = -28; x <= 32; x += 4.5) {
        p.drawLine(QPointF(x, 32), QPointF(x + 32, 0));
    }
    p.restore();

    // The outline is drawn last, over the hatching, and with no brush, so the fill and hatching
    // stay visible.
    p.setPen(roundPen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void drawRestraint(QPainter& p) {
    const QPolygonF support{{16, 6}, {27, 23}, {5, 23}};
    QLinearGradient fill(QPointF(0, 6), QPointF(0, 23));
    fill.setColorAt(0, QColor(0x6c, 0xa8, 0xf0));
    fill.setColorAt(1, QColor(0x24, 0x5e, 0xbc));
    fillShape(p, polygonPath(support), fill, kInk, 1.6);
    // The ground line at 24.5 sits just below the triangle's base at 23, and the node sits on its
    // apex.
    drawGround(p, 2, 30, 24.5);
    drawNode(p, QPointF(16, 5.5), 3.6);
}

void drawElastic(QPainter& p) {
    // The zigzag swings between x 9.5 and 22.5 about the centre line x 16, with short straight
    // ends that meet the node and the ground.
    const QPolygonF spring{{16, 8},   {16, 9.5},    {9.5, 11.2}, {22.5, 14.6},
                           {9.5, 18}, {22.5, 21.4}, {16, 23},    {16, 24.5}};
    p.setPen(roundPen(QColor(0x12, 0x82, 0x30), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(spring);
    drawGround(p, 2, 30, 24.5);
    drawNode(p, QPointF(16, 5.5), 3.6);
}

void drawSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(25, 3);
    body.lineTo(29, 7);
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.closeSubpath();
    QLinearGradient blue(QPointF(3, 3), QPointF(29, 29));
    blue.setColorAt(0, QColor(0x3d, 0x78, 0xd8));
    blue.setColorAt(1, QColor(0x1c, 0x46, 0x9a));
    fillShape(p, body, blue, QColor(0x0e, 0x22, 0x4a), 1.5);

    QPainterPath shutter;
    shutter.addRect(QRectF(9, 3, 14, 9));
    fillShape(p, shutter, QColor(0xd2, 0xd8, 0xe0), QColor(0x0e, 0x22, 0x4a), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x46, 0x9a));
    // A dark slot inside the light shutter.
    p.drawRect(QRectF(17.5, 5, 3, 5));

    QPainterPath label;
    label.addRect(QRectF(7, 16.5, 18, 12.5));
    fillShape(p, label, Qt::white, QColor(0x0e, 0x22, 0x4a), 1.2);
    p.setPen(QPen(QColor(0x8a, 0x96, 0xa8), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 21), QPointF(22, 21));
    p.drawLine(QPointF(10, 25), QPointF(22, 25));
}

void drawUnit(QPainter& p) {
    // A dimension line over a ruler: "measure in these units".
    const QColor dim(0x1f, 0x4f, 0xa0);
    p.setPen(QPen(dim, 1.0));
    // Extension lines at 5.5 and 42.5 mark the measured span. The two arrows start from the middle
    // and point out to them.
    p.drawLine(QPointF(5.5, 3), QPointF(5.5, 11));
    p.drawLine(QPointF(42.5, 3), QPointF(42.5, 11));
    drawArrow(p, QPointF(24, 7), QPointF(6, 7), 1.6, 5, 3, dim, dim);
    drawArrow(p, QPointF(24, 7), QPointF(42, 7), 1.6, 5, 3, dim, dim);

    QPainterPath ruler;
    ruler.addRoundedRect(QRectF(2.5, 12.5, 43, 16), 1.5, 1.5);
    QLinearGradient wood(QPointF(0, 12), QPointF(0, 29));
    wood.setColorAt(0, QColor(0xff, 0xdc, 0x5c));
    wood.setColorAt(1, QColor(0xe8, 0xa8, 0x1a));
    fillShape(p, ruler, wood, QColor(0x5a, 0x40, 0x00), 1.0);

    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i <= 12; ++i) {
        // Thirteen ticks, 37/12 apart, run from 5.5 to 42.5 under the extension lines. Ticks 0, 6
        // and 12 are 9 long, other even ticks 6, and odd ticks 3.5.
        const double x = 5.5 + i * 37.0 / 12.0;
        const double length = (i % 6 == 0) ? 9 : (i % 2 == 0 ? 6 : 3.5);
        // Rounding and then adding 0.5 centres each 1-wide tick on a pixel column, so it is crisp.
        // For example, at i = 1, x is 8.583, round(8.083) is 8, and the tick lands at 8.5.
        p.drawLine(QPointF(std::round(x - 0.5) + 0.5, 13),
                   QPointF(std::round(x - 0.5) + 0.5, 13 + length));
    }
}

void drawLoad(QPainter& p) {
    drawSheet(p, QRectF(23.5, 2.5, 20, 27), 7, Qt::white);
    p.setPen(QPen(QColor(0x55, 0x5c, 0x68), 2.0, Qt::SolidLine, Qt::FlatCap));
    for (double y = 12; y <= 26; y += 4) {
        p.drawLine(QPointF(30, y), QPointF(40.5, y));
    }
    // The arrow is drawn after the sheet, so it runs from the left edge into the sheet's face.
    drawArrow(p, QPointF(2.5, 17), QPointF(32, 17), 6.0, 11, 8.5, QColor(0x2a, 0xa8, 0x3a),
              QColor(0x0c, 0x4a, 0x16));
}

QImage renderIcon(const Draw& draw, int size) {
    // Painting is done in premultiplied format. The result is converted to ARGB32 because that is
    // the format verify compares in and encodeBmpWithAlpha reads as QRgb.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 32-unit grid is scaled to each size: 0.5 at 16, 1.5 at 48.
    p.scale(size / kGrid, size / kGrid);
    draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// On a transparent ground, like the icons: a bitmap on an opaque ground shows as a square of
// another grey on any button whose face is not that grey.
QImage renderBitmap(const Draw& draw) {
    QImage image(kBitmapWidth, kBitmapHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Qt's bmp writer drops alpha, so the file is written here: a file header, a BITMAPV5HEADER
// whose bit fields name the alpha channel, then the rows bottom-up as little-endian 0xAARRGGBB.
QByteArray encodeBmpWithAlpha(const QImage& image) {
    constexpr quint32 kFileHeader = 14;
    constexpr quint32 kInfoHeader = 124;
    constexpr quint32 kBitFields = 3;
    constexpr quint32 kSrgb = 0x73524742;      // 'sRGB'
    constexpr quint32 kIntentImages = 4;       // LCS_GM_IMAGES
    constexpr quint32 kPixelsPerMetre = 2835;  // 72 dpi
    const auto width = static_cast<quint32>(image.width());
    const auto height = static_cast<quint32>(image.height());
    // For a 48x32 bitmap this is 6144 bytes, so the file is 14 + 124 + 6144 = 6282 bytes.
    const quint32 pixelBytes = width * height * 4;

    QByteArray bytes(static_cast<qsizetype>(kFileHeader + kInfoHeader + pixelBytes), '\0');
    char* at = bytes.data();
    auto put16 = [&at](quint16 value) {
        qToLittleEndian(value, at);
        at += 2;
    };
    auto put32 = [&at](quint32 value) {
        qToLittleEndian(value, at);
        at += 4;
    };
    *at++ = 'B';
    *at++ = 'M';
    // Total size, then a zero reserved field, then the offset of the pixels, which come right
    // after both headers at byte 138.
    put32(static_cast<quint32>(bytes.size()));
    put32(0);
    put32(kFileHeader + kInfoHeader);

    put32(kInfoHeader);
    put32(width);
    put32(height);  // positive: bottom-up rows
    put16(1);
    put16(32);
    // BI_BITFIELDS makes readers take the four masks that follow.
    put32(kBitFields);
    put32(pixelBytes);
    put32(kPixelsPerMetre);
    put32(kPixelsPerMetre);
    put32(0);  // colours used
    put32(0);  // colours important
    // The red, green, blue and alpha masks, matching 0xAARRGGBB pixels.
    put32(0x00ff0000);
    put32(0x0000ff00);
    put32(0x000000ff);
    put32(0xff000000);
    put32(kSrgb);
    // The 48 skipped bytes stay zero because the array was created filled with '\0'.
    at += 36 + 12;  // end points and gamma, unused with sRGB
    put32(kIntentImages);
    put32(0);  // profile data
    put32(0);  // profile size
    put32(0);  // reserved

    // Rows are written last to first, because a positive height means bottom-up order.
    for (int row = image.height() - 1; row >= 0; --row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < image.width(); ++x) {
            // Each QRgb is written little-endian, as bytes B, G, R and A, which the masks above
            // describe.
            put32(line[x]);
        }
    }
    return bytes;
}

// Returns an empty array on failure. writeFile refuses empty data, so the failure ends in a false
// result.
QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "encoding %s failed: %s\n", format, qPrintable(writer.errorString()));
        return {};
    }
    return bytes;
}

// The ico writer leaves the padding at the end of each AND-mask row uninitialised; zeroing it
// keeps regenerated files byte-identical, so unchanged drawings give no diff.
void clearMaskPadding(QByteArray& dib) {
    constexpr int kInfoHeader = 40;
    // Only a 40-byte header with 32 bits per pixel at offset 14 is touched. Any other DIB is left
    // as it is.
    if (dib.size() < kInfoHeader || qFromLittleEndian<quint32>(dib.constData()) != kInfoHeader ||
        qFromLittleEndian<quint16>(dib.constData() + 14) != 32) {
        return;
    }
    const qint64 width = qFromLittleEndian<qint32>(dib.constData() + 4);
    // An ico DIB's height counts both the colour rows and the mask rows, so the image height is
    // half of it.
    const qint64 height = qFromLittleEndian<qint32>(dib.constData() + 8) / 2;
    const qint64 maskStart = kInfoHeader + width * height * 4;
    // Mask rows hold one bit per pixel, padded to 4 bytes. At width 48, stride is 8 and used is 6,
    // so bytes 6 and 7 of each row are cleared. At width 32, stride and used are both 4, so
    // nothing is cleared.
    const qint64 stride = (width + 31) / 32 * 4;
    const qint64 used = (width + 7) / 8;
    // A mask that would run past the end of the data is left alone rather than written out of
    // bounds.
    if (maskStart + stride * height > dib.size()) {
        return;
    }
    for (qint64 row = 0; row < height; ++row) {
        for (qint64 i = used; i < stride; ++i) {
            dib[maskStart + row * stride + i] = '\0';
        }
    }
}

// The ico writer stores one image per file, so each size is encoded alone and the entries are
// merged into a single directory: 6-byte header, 16 bytes per entry, then the image data.
QByteArray mergeIco(const QList<QByteArray>& singles) {
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    QByteArray header(kHeader, '\0');
    // The reserved word stays 0, type 1 marks an icon, and then comes the image count.
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(static_cast<quint16>(singles.size()), header.data() + 4);

    QByteArray entries;
    QByteArray data;
    // The first image's data starts after the header and every entry. With three sizes that is 6 +
    // 48 = 54.
    quint32 offset = kHeader + kEntry * static_cast<quint32>(singles.size());
    for (const QByteArray& single : singles) {
        // Each single must be an ico holding exactly one image. Otherwise the merge returns empty,
        // and writeFile then fails for that icon.
        if (single.size() < kHeader + kEntry ||
            qFromLittleEndian<quint16>(single.constData() + 4) != 1) {
            return {};
        }
        QByteArray entry = single.mid(kHeader, kEntry);
        // In an entry, bytes 8 and 12 give the image's length and its offset in its own file.
        const quint32 length = qFromLittleEndian<quint32>(entry.constData() + 8);
        const quint32 start = qFromLittleEndian<quint32>(entry.constData() + 12);
        if (start + length > static_cast<quint32>(single.size())) {
            return {};
        }
        // The offset is rewritten to where this image lands in the merged file, then advanced by
        // its length for the next one.
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        entries += entry;
        QByteArray dib = single.mid(start, length);
        clearMaskPadding(dib);
        data += dib;
        offset += length;
    }
    return header + entries + data;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Empty data counts as a failure, which catches failed encodes and failed merges.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Reads the file back and demands every stored image equal what was drawn, so a broken
// merge or a lossy encoder is caught here rather than as a blank button.
bool verify(const QString& path, const QList<QImage>& expected) {
    QImageReader reader(path);
    QList<QImage> found;
    // Reading stops when an image cannot be read or there is no next one.
    for (QImage image; reader.read(&image);) {
        found.append(image);
        if (!reader.jumpToNextImage()) {
            break;
        }
    }
    bool ok = found.size() == expected.size();
    for (qsizetype i = 0; ok && i < found.size(); ++i) {
        const QImage::Format format = expected[i].format();
        // The found image is converted to the drawn image's format before the compare, so a
        // different stored pixel format alone does not fail the check.
        ok = found[i].convertToFormat(format) == expected[i];
    }
    if (!ok) {
        std::fprintf(stderr, "%s does not read back as drawn (%lld of %lld images)\n",
                     qPrintable(path), static_cast<long long>(found.size()),
                     static_cast<long long>(expected.size()));
    }
    return ok;
}

bool writeIcon(const QDir& dir, const QString& name, const Draw& draw) {
    QList<QImage> images;
    QList<QByteArray> singles;
    for (int size : kIconSizes) {
        images.append(renderIcon(draw, size));
        singles.append(encode(images.back(), "ico"));
    }
    const QString path = dir.filePath(name);
    // The read-back check runs only when the write succeeded.
    return writeFile(path, mergeIco(singles)) && verify(path, images);
}

bool writeBitmap(const QDir& dir, const QString& name, const Draw& draw) {
    const QImage image = renderBitmap(draw);
    const QString path = dir.filePath(name);
    return writeFile(path, encodeBmpWithAlpha(image)) && verify(path, {image});
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this lets the tool run on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication takes argc by reference and strips the Qt options it recognises, so the
    // count checked next excludes them.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const struct {
        const char* name;
        Draw draw;
    } icons[] = {
        {"Open.ico", drawOpen},       {"Inputfile1.ico", drawInputFile},
        {"Notepad.ico", drawNotepad}, {"Coord.ico", drawCoord},
        {"Topo.ico", drawTopo},       {"Elem.ico", drawElem},
        {"Mat.ico", drawMat},         {"Restraint.ico", drawRestraint},
        {"Elastic.ico", drawElastic}, {"SaveChanges.ico", drawSave},
    };
    bool ok = true;
    for (const auto& icon : icons) {
        // The call comes before && ok, so every icon is still written and checked after an earlier
        // one fails.
        ok = writeIcon(dir, QString::fromLatin1(icon.name), icon.draw) && ok;
    }
    ok = writeBitmap(dir, QStringLiteral("Unit.bmp"), drawUnit) && ok;
    ok = writeBitmap(dir, QStringLiteral("LoadX.bmp"), drawLoad) && ok;
    // Any write or read-back failure gives 1. A wrong argument count gives 2.
    return ok ? 0 : 1;
}
