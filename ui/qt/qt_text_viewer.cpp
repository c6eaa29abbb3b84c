#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "files/regular_file.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

void QtTextViewer::View(const std::filesystem::path& file) {
    // A device or a FIFO is no text to show: it could hang the program or fill its memory.
    const std::optional<std::string> content = files::ReadRegularFile(file);
    if (!content) {
        return;
    }
    QString path = QString::fromStdString(file.string());
    QString text = QString::fromUtf8(content->data(), static_cast<qsizetype>(content->size()));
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
