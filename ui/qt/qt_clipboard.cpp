/*
 * Reads and sets the system clipboard's text through Qt, with the text crossing as UTF-8 both
 * ways.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

std::string QtClipboard::Text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace quillon::ui::qt
