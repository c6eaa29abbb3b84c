#include <QMessageBox>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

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
    QMessageBox box(icon, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), buttons);
    box.setTextFormat(Qt::PlainText);
    if (kind == MessageKind::Prompt) {
        box.setEscapeButton(onClose == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    }
    int answer = box.exec();
    if (kind != MessageKind::Prompt) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace quillon::ui::qt
