/*
 * Shows a file in a modal, read-only window: its lines, opened as TextLines, go to a TextPageView
 * above a Close button, and View returns once the window closes.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "files/text_lines.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/text_page_view.h"

namespace quillon::ui::qt {

void QtTextViewer::View(const std::filesystem::path& file) {
    // A device or a FIFO is no text to show: it could hang the program or fill its memory.
    std::optional<files::TextLines> lines = files::TextLines::Open(file);
    if (!lines) {
        return;
    }
    const QString path = QString::fromStdString(file.string());

    QDialog window;
    window.setObjectName("QuillonTextViewer");
    // The path is also kept as a property, for whoever reads the window rather than looks at it.
    window.setProperty("viewedFile", path);
    window.setWindowTitle(path);
    auto* page = new TextPageView(std::move(*lines), &window);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // Close emits rejected, which ends exec below.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    layout->addWidget(buttons);
    const QFontMetrics metrics(page->font());
    // Sized for 100 of the font's widest characters and 40 lines of the page's fixed font.
    window.resize(metrics.horizontalAdvance(QString(100, 'M')), metrics.height() * 40);
    page->setFocus();
    window.exec();
}

}  // namespace quillon::ui::qt
