#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

namespace {

// A box is sized for its text only, so a short text cut its caption in the title bar ("VOR
// Cr...essage"). A spacer across the box makes room for the caption in a bold title font, beside
// the title bar's icon and its three buttons.
void WidenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A box wraps its text only where a line may break, so a long path would run off its edge. A
// zero-width space after every '/', and within any longer run that has no break, lets it wrap
// there too without showing anything.
QString Wrappable(const QString& text) {
    constexpr int LongestRun = 40;
    const QChar breakHere(0x200B);
    QString wrappable;
    int run = 0;
    for (const QChar c : text) {
        wrappable += c;
        if (c.isSpace()) {
            run = 0;
        } else if (!c.isHighSurrogate() && (c == '/' || ++run >= LongestRun)) {
            wrappable += breakHere;
            run = 0;
        }
    }
    return wrappable;
}

// A pasted text of thousands of characters would make a box taller than the screen, its buttons
// out of reach. The box shows the beginning and the end of such a text around an ellipsis: what
// a message names comes first (a refused number) or last (a file name).
QString Shortened(const QString& text) {
    constexpr qsizetype Kept = 400;
    if (text.size() <= 2 * Kept + 1) {
        return text;
    }
    // A character of two UTF-16 units is kept whole or left out whole.
    const qsizetype head = text[Kept - 1].isHighSurrogate() ? Kept - 1 : Kept;
    const qsizetype tail =
        text[text.size() - Kept].isLowSurrogate() ? text.size() - Kept + 1 : text.size() - Kept;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

}  // namespace

MessageAnswer QtMessageBox::Present(std::string_view caption, std::string_view text,
                                    MessageKind kind, MessageAnswer onClose) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (kind == MessageKind::Error) {
        icon = QMessageBox::Critical;
    } else if (kind == MessageKind::Prompt) {
        icon = QMessageBox::Warning;
        buttons = QMessageBox::Yes | QMessageBox::No;
    }
    const QString message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QMessageBox box(icon, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                    Wrappable(Shortened(message)), buttons);
    box.setTextFormat(Qt::PlainText);
    // The text as given, for whoever reads the box rather than looks at it.
    box.setProperty("messageText", message);
    if (kind == MessageKind::Prompt) {
        // Enter and Escape alike give the answer that loses nothing; the other one takes a
        // click, or the focus moved to it first.
        const QMessageBox::StandardButton safe =
            onClose == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No;
        box.setDefaultButton(safe);
        box.setEscapeButton(safe);
    }
    WidenForCaption(box);
    int answer = box.exec();
    if (kind != MessageKind::Prompt) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace quillon::ui::qt
