#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

void QtTextViewer::View(const std::filesystem::path& file) {
    QString path = QString::fromStdString(file.string());
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        return;
    }
    QString text = QString::fromUtf8(source.readAll());
    text.replace("\r\n", "\n");

    QDialog window;
    window.setObjectName("QuillonTextViewer");
    window.setProperty("viewedFile", path);
    window.setWindowTitle(path);
    auto* page = new QPlainTextEdit(&window);
    page->setReadOnly(true);
    page->setLineWrapMode(QPlainTextEdit::NoWrap);
    page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    page->setPlainText(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    layout->addWidget(buttons);
    QFontMetrics metrics(page->font());
    window.resize(metrics.horizontalAdvance(QString(100, 'M')), metrics.height() * 40);
    window.exec();
}

}  // namespace quillon::ui::qt
