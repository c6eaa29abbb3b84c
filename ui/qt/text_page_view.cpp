/*
 * Shows a text file of any size as a scrolling page of fixed-width lines, with mouse selection and
 * copying to the clipboard. Lines are found in slices: a first slice in the constructor, the rest
 * by a zero-interval timer between events, or all at once when the document's end or the whole
 * text is asked for. Only the rows in view are read and drawn, each starting at the horizontal
 * scroll value. A selection runs between anchor_ and end_, places of a line and a byte column.
 * Dragging past an edge starts a second timer that scrolls and extends the selection.
 */
#include "ui/qt/text_page_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quillon::ui::qt {

namespace {

// Enough for the first pages before the window shows; the rest comes in slices small enough
// that the window stays responsive between them.
constexpr std::size_t FirstSlice = 1 << 20;
constexpr std::size_t Slice = 8 << 20;

// A copy larger than this copies nothing and beeps: reading it, and the clipboard's copies of it,
// would freeze the window and could exhaust the memory, and no one pastes so much text anywhere.
constexpr std::size_t CopyLimit = 64 << 20;

// A column past the end of any line: the line's end.
constexpr std::size_t LineEnd = std::numeric_limits<std::size_t>::max();

// How often the view scrolls while a drag is held past its edge.
constexpr int DragScrollMs = 50;

// Narrows a line count or length to the int the scroll bars take; larger values stop at the int
// maximum.
int Clamped(std::size_t value) {
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

TextPageView::TextPageView(files::TextLines lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(std::move(lines)) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(font());
    // At least one pixel, since rows are found by dividing by it.
    lineHeight_ = std::max(1, metrics.lineSpacing());
    // Text is drawn at fractional advances: whole pixels would put a selection off its characters
    // along a line.
    columnWidth_ = std::max(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')));
    setFocusPolicy(Qt::StrongFocus);
    lines_.FindMore(FirstSlice);
    connect(&finder_, &QTimer::timeout, this, [this] { FindMore(); });
    connect(&dragScroller_, &QTimer::timeout, this, [this] { ScrollWhileDragging(); });
    if (!lines_.AllFound()) {
        // A zero interval runs FindMore on each pass of the event loop, so painting and input are
        // handled between slices.
        finder_.start(0);
    }
    UpdateScrollBars();
}

void TextPageView::FindMore() {
    // FindMore returns false once nothing is left, which stops the timer; the scroll bars grow to
    // the lines found so far.
    if (!lines_.FindMore(Slice)) {
        finder_.stop();
    }
    UpdateScrollBars();
    viewport()->update();
}

void TextPageView::FindAll() {
    // Each call finds up to a slice; this blocks the window until the whole file has been read.
    while (lines_.FindMore(Slice)) {
    }
    finder_.stop();
    UpdateScrollBars();
}

int TextPageView::RowsInView() const {
    // At least one row, so page steps and ranges never rest on zero.
    return std::max(1, viewport()->height() / lineHeight_);
}

int TextPageView::ColumnsInView() const {
    return std::max(1, static_cast<int>(viewport()->width() / columnWidth_));
}

void TextPageView::UpdateScrollBars() {
    const int rows = RowsInView();
    // The maximum puts the last line on the bottom row: 1000 lines in 30 rows give 0 to 970.
    verticalScrollBar()->setRange(0, std::max(0, Clamped(lines_.Count()) - rows));
    verticalScrollBar()->setPageStep(rows);
    const int columns = ColumnsInView();
    // One column beyond the longest line's end: a longest line of 120 in 80 columns gives 0 to 41.
    horizontalScrollBar()->setRange(0, std::max(0, Clamped(lines_.Longest()) - columns + 1));
    horizontalScrollBar()->setPageStep(columns);
}

QString TextPageView::ShownLine(std::size_t line) const {
    const auto column = static_cast<std::size_t>(horizontalScrollBar()->value());
    // One column more than fits, so a partly visible last column is still drawn.
    const std::string text =
        lines_.Line(line, column, static_cast<std::size_t>(ColumnsInView()) + 1);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList TextPageView::ShownLines() const {
    QStringList shown;
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    // One row more than fits, for a partly shown bottom row, but never past the last line found.
    const auto end = std::min(lines_.Count(), first + static_cast<std::size_t>(RowsInView()) + 1);
    for (std::size_t line = first; line < end; ++line) {
        shown.push_back(ShownLine(line));
    }
    return shown;
}

TextPageView::Place TextPageView::PlaceAt(QPoint point) const {
    if (lines_.Count() == 0) {
        return {};
    }
    // Floor, not truncation, so a point above the view while dragging gives a negative row and a
    // line before the first shown.
    const auto row =
        static_cast<long long>(std::floor(static_cast<double>(point.y()) / lineHeight_));
    const long long line = verticalScrollBar()->value() + row;
    // Above the text is its start; below the last found line is the start of the line after it,
    // the text's end.
    if (line < 0) {
        return {0, 0};
    }
    if (line >= static_cast<long long>(lines_.Count())) {
        return {lines_.Count(), 0};
    }
    const QString shown = ShownLine(static_cast<std::size_t>(line));
    // Rounds to the nearest character boundary, text being drawn from half a column in: with
    // columns of 8 pixels, x = 17 gives 1.625, so 2, after the second character.
    const auto character = static_cast<qsizetype>(
        std::clamp(std::lround((point.x() - columnWidth_ / 2) / columnWidth_), 0L,
                   static_cast<long>(shown.size())));
    // The character count becomes a byte column: the scroll value plus the UTF-8 length of the
    // characters before the point.
    return {static_cast<std::size_t>(line),
            static_cast<std::size_t>(horizontalScrollBar()->value()) +
                static_cast<std::size_t>(shown.left(character).toUtf8().size())};
}

qreal TextPageView::XOf(const Place& place, const QString& shown) const {
    const auto first = static_cast<std::size_t>(horizontalScrollBar()->value());
    const QByteArray bytes = shown.toUtf8();
    // The inverse of PlaceAt: bytes past the first shown one, at most the whole shown line, turned
    // back into characters; LineEnd thus lands at the line's end, and a column left of the view at
    // its left edge.
    const auto before = static_cast<qsizetype>(std::min<std::size_t>(
        place.Column - std::min(place.Column, first), static_cast<std::size_t>(bytes.size())));
    return columnWidth_ / 2 +
           static_cast<qreal>(QString::fromUtf8(bytes.left(before)).size()) * columnWidth_;
}

void TextPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    const int ascent = QFontMetrics(font()).ascent();
    // The selection's ends in order, whichever way it was dragged.
    const Place from = std::min(anchor_, end_);
    const Place to = std::max(anchor_, end_);
    auto line = static_cast<std::size_t>(verticalScrollBar()->value());
    int y = 0;
    for (const QString& shown : ShownLines()) {
        painter.setPen(palette().text().color());
        painter.drawText(QPointF(columnWidth_ / 2, y + ascent), shown);
        if (from != to && from.Line <= line && line <= to.Line) {
            const qreal left = line == from.Line ? XOf(from, shown) : columnWidth_ / 2;
            // A selected line end shows as half a column past the line.
            const qreal right =
                line == to.Line ? XOf(to, shown) : XOf({line, LineEnd}, shown) + columnWidth_ / 2;
            if (right > left) {
                const QRectF selected(left, y, right - left, lineHeight_);
                painter.save();
                // The text is drawn again in the highlighted colour, clipped to the selection, so
                // a character is recoloured only where it is covered.
                painter.setClipRect(selected);
                painter.fillRect(selected, palette().highlight());
                painter.setPen(palette().highlightedText().color());
                painter.drawText(QPointF(columnWidth_ / 2, y + ascent), shown);
                painter.restore();
            }
        }
        ++line;
        y += lineHeight_;
    }
}

void TextPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on how many rows and columns fit.
    UpdateScrollBars();
}

void TextPageView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        // The last line is known only once every line was found.
        FindAll();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    } else if (event->matches(QKeySequence::MoveToStartOfLine)) {
        horizontalScrollBar()->setValue(0);
    } else if (event->matches(QKeySequence::MoveToEndOfLine)) {
        // The furthest position reaches the longest line found so far, not this line's end.
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    } else if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else {
        // Other keys, arrows and page keys among them, go to the scroll area, which moves the
        // scroll bars.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TextPageView::SelectAll() {
    // Every line is found first, so the selection's end is the true end of the text.
    FindAll();
    anchor_ = {0, 0};
    // The start of the line past the last, as PlaceAt gives below the text.
    end_ = {lines_.Count(), 0};
    viewport()->update();
}

void TextPageView::Copy() const {
    if (anchor_ == end_) {
        return;
    }
    const std::optional<std::string> text = lines_.Text(anchor_, end_, CopyLimit);
    if (!text) {
        QApplication::beep();
        return;
    }
    QApplication::clipboard()->setText(
        QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

void TextPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Shift keeps the old anchor, so a click extends the selection from it.
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        anchor_ = PlaceAt(event->position().toPoint());
    }
    DragTo(event->position().toPoint());
}

void TextPageView::mouseMoveEvent(QMouseEvent* event) {
    // Only while the left button is held; moves without it change nothing.
    if (event->buttons().testFlag(Qt::LeftButton)) {
        DragTo(event->position().toPoint());
    }
}

void TextPageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Scrolling stops, and the selection stays as dragged.
        dragScroller_.stop();
    }
}

void TextPageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const Place at = PlaceAt(event->position().toPoint());
    // A double click below the last line selects nothing.
    if (at.Line >= lines_.Count()) {
        return;
    }
    // A word is what lies between blanks, so a number with its sign and exponent is one. Only so
    // far either side is read: a longer word is cut there, and a line of any length costs no more.
    constexpr std::size_t Reach = 4096;
    // Reading starts up to Reach bytes before the click, or at the line's start.
    const std::size_t first = at.Column - std::min(at.Column, Reach);
    const std::string text = lines_.Line(at.Line, first, 2 * Reach);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Clamped when the click lies past the line's end, so that end then picks the line's last word
    // unless a blank ends it.
    std::size_t begin = std::min(at.Column - first, text.size());
    std::size_t end = begin;
    while (begin > 0 && !blank(text[begin - 1])) {
        --begin;
    }
    while (end < text.size() && !blank(text[end])) {
        ++end;
    }
    // Columns back in the whole line: on "a +1.5e3 b", clicking the '5' gives columns 2 to 8.
    anchor_ = {at.Line, first + begin};
    end_ = {at.Line, first + end};
    viewport()->update();
}

void TextPageView::DragTo(QPoint point) {
    dragPoint_ = point;
    end_ = PlaceAt(point);
    // Inside the view no scrolling is needed; outside, the timer starts once and keeps running
    // while the pointer stays out.
    if (viewport()->rect().contains(point)) {
        dragScroller_.stop();
    } else if (!dragScroller_.isActive()) {
        dragScroller_.start(DragScrollMs);
    }
    viewport()->update();
}

void TextPageView::ScrollWhileDragging() {
    // Faster the further past the edge the pointer is held.
    const QRect view = viewport()->rect();
    // One step plus one per whole unit past the edge: 25 pixels above a view of 10-pixel lines
    // scrolls 3 lines each tick.
    const auto step = [](int past, qreal unit) {
        return past > 0 ? 1 + static_cast<int>(past / unit) : 0;
    };
    QScrollBar* vertical = verticalScrollBar();
    // Above the top scrolls up, below the bottom down; at most one of the two steps is nonzero.
    vertical->setValue(vertical->value() - step(view.top() - dragPoint_.y(), lineHeight_) +
                       step(dragPoint_.y() - view.bottom(), lineHeight_));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setValue(horizontal->value() - step(view.left() - dragPoint_.x(), columnWidth_) +
                         step(dragPoint_.x() - view.right(), columnWidth_));
    // The same point now lies over other text, so the selection's end is found again.
    DragTo(dragPoint_);
}

}  // namespace quillon::ui::qt
