#include "ui/qt/svg_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <charconv>
#include <optional>
#include <string>

namespace quillon::ui::qt {

namespace {

// Text collected before it goes to the sink in pieces of about this many bytes.
constexpr std::size_t PieceBytes = 1 << 16;
// Lines per path element: a viewer need not take one attribute of many megabytes.
constexpr int LinesPerPath = 4096;
// A pixel to a hundredth at any size the picture takes.
constexpr int Digits = 7;

class SvgStream {
  public:
    explicit SvgStream(const PictureSink& sink) : sink_(sink) { text_.reserve(PieceBytes * 2); }

    SvgStream& operator<<(std::string_view text) {
        text_.append(text);
        return FlushWhenFull();
    }
    SvgStream& operator<<(double number) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, number,
                                       std::chars_format::general, Digits)
                             .ptr;
        text_.append(digits, end);
        return FlushWhenFull();
    }
    // False when the sink refused a piece, now or before.
    bool Flush() {
        if (ok_ && !text_.empty()) {
            ok_ = sink_(text_);
        }
        text_.clear();
        return ok_;
    }

  private:
    SvgStream& FlushWhenFull() {
        if (text_.size() >= PieceBytes) {
            Flush();
        }
        return *this;
    }

    const PictureSink& sink_;
    std::string text_;
    bool ok_ = true;
};

void WriteLines(SvgStream& out, const QPen& pen, const QVector<QLineF>& lines) {
    const double width = pen.widthF();
    out << "<g fill=\"none\" stroke=\"" << pen.color().name().toStdString()
        << "\" stroke-linecap=\"butt\" stroke-width=\"" << width << "\"";
    if (pen.style() == Qt::DashLine) {
        // Qt's dashes: four widths drawn, two left out.
        out << " stroke-dasharray=\"" << 4 * width << "," << 2 * width << "\"";
    }
    out << ">\n";
    for (qsizetype first = 0; first < lines.size(); first += LinesPerPath) {
        out << "<path d=\"";
        const qsizetype last = std::min(lines.size(), first + LinesPerPath);
        for (qsizetype i = first; i < last; ++i) {
            const QLineF& line = lines[i];
            out << "M" << line.x1() << " " << line.y1() << "L" << line.x2() << " " << line.y2();
        }
        out << "\"/>\n";
    }
    out << "</g>\n";
}

// What Qt's generator paints over the segments, as the elements inside its document: few
// (symbols and detail labels show only where there is room for them), so made in memory.
std::optional<std::string> OverSegments(const DrawingPainter& painter, const ViewTransform& view,
                                        const Orientation& orientation, QSize size) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // An SVG pixel is a 96th of an inch: at that resolution texts keep the size they have on
    // screen and in a PNG.
    svg.setResolution(96);
    QPainter canvas;
    if (!canvas.begin(&svg)) {
        return std::nullopt;
    }
    canvas.setRenderHint(QPainter::Antialiasing, true);
    painter.PaintOverSegments(canvas, view, orientation, size);
    if (!canvas.end()) {
        return std::nullopt;
    }
    const std::string document = bytes.data().toStdString();
    const std::size_t root = document.find("<svg");
    const std::size_t opened = document.find('>', root);
    const std::size_t closed = document.rfind("</svg>");
    if (root == std::string::npos || opened == std::string::npos || closed == std::string::npos ||
        closed < opened) {
        return std::nullopt;
    }
    return document.substr(opened + 1, closed - opened - 1);
}

}  // namespace

bool WriteSvgPicture(const DrawingPainter& painter, const ViewTransform& view,
                     const Orientation& orientation, QSize size, const PictureSink& sink) {
    const std::optional<std::string> over = OverSegments(painter, view, orientation, size);
    if (!over) {
        return false;
    }
    const double width = size.width();
    const double height = size.height();
    SvgStream out(sink);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"" << width
        << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height
        << "\" xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" "
           "baseProfile=\"tiny\">\n<rect width=\""
        << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
    painter.ForEachPen(view, orientation, size, 1, nullptr,
                       // Without a thinning there are no cells.
                       [&out](const QPen& pen, const QVector<QLineF>& lines,
                              const QVector<QRectF>&) { WriteLines(out, pen, lines); });
    out << *over << "</svg>\n";
    return out.Flush();
}

}  // namespace quillon::ui::qt
