#include "ui/qt/text_page_view.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace quillon::ui::qt {

namespace {

// Enough for the first pages before the window shows; the rest comes in slices small enough
// that the window stays responsive between them.
constexpr std::size_t FirstSlice = 1 << 20;
constexpr std::size_t Slice = 8 << 20;

int Clamped(std::size_t value) {
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

TextPageView::TextPageView(files::TextLines lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(std::move(lines)) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(font());
    lineHeight_ = std::max(1, metrics.lineSpacing());
    columnWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    setFocusPolicy(Qt::StrongFocus);
    lines_.FindMore(FirstSlice);
    connect(&finder_, &QTimer::timeout, this, [this] { FindMore(); });
    if (!lines_.AllFound()) {
        finder_.start(0);
    }
    UpdateScrollBars();
}

void TextPageView::FindMore() {
    if (!lines_.FindMore(Slice)) {
        finder_.stop();
    }
    UpdateScrollBars();
    viewport()->update();
}

int TextPageView::RowsInView() const {
    return std::max(1, viewport()->height() / lineHeight_);
}

int TextPageView::ColumnsInView() const {
    return std::max(1, viewport()->width() / columnWidth_);
}

void TextPageView::UpdateScrollBars() {
    const int rows = RowsInView();
    verticalScrollBar()->setRange(0, std::max(0, Clamped(lines_.Count()) - rows));
    verticalScrollBar()->setPageStep(rows);
    const int columns = ColumnsInView();
    horizontalScrollBar()->setRange(0, std::max(0, Clamped(lines_.Longest()) - columns + 1));
    horizontalScrollBar()->setPageStep(columns);
}

QStringList TextPageView::ShownLines() const {
    QStringList shown;
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    const auto column = static_cast<std::size_t>(horizontalScrollBar()->value());
    const auto end = std::min(lines_.Count(), first + static_cast<std::size_t>(RowsInView()) + 1);
    for (std::size_t line = first; line < end; ++line) {
        const std::string text =
            lines_.Line(line, column, static_cast<std::size_t>(ColumnsInView()) + 1);
        shown.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return shown;
}

void TextPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setPen(palette().text().color());
    const int ascent = QFontMetrics(font()).ascent();
    int y = 0;
    for (const QString& line : ShownLines()) {
        painter.drawText(columnWidth_ / 2, y + ascent, line);
        y += lineHeight_;
    }
}

void TextPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextPageView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        // The last line is known only once every line was found.
        while (lines_.FindMore(Slice)) {
        }
        finder_.stop();
        UpdateScrollBars();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    } else if (event->matches(QKeySequence::MoveToStartOfLine)) {
        horizontalScrollBar()->setValue(0);
    } else if (event->matches(QKeySequence::MoveToEndOfLine)) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace quillon::ui::qt
