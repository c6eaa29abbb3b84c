#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

#include "ui/file_choice.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

// Qt's dialog takes a name typed in a folder that does not exist and closes as if all were well;
// this one stays open and says why, so the person can correct the name.
class FolderCheckingDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && !ChosenFolderExists(chosen.constFirst().toStdString())) {
            const QString folder = QFileInfo(chosen.constFirst()).absolutePath();
            QMessageBox::warning(this, windowTitle(),
                                 QString("%1\nThe folder does not exist.\nPlease verify the "
                                         "correct folder name was given.")
                                     .arg(folder));
            return;
        }
        QFileDialog::accept();
    }
};

// Room for the detail view to show sizes, types and dates whole.
constexpr int ChooserWidth = 900;
constexpr int ChooserHeight = 500;

// The name takes what the other columns, sized to their texts, leave.
void FitColumns(QFileDialog& chooser) {
    auto* details = chooser.findChild<QTreeView*>("treeView");
    if (details == nullptr) {
        return;
    }
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace

std::optional<std::string> QtFileChooser::Choose(const FileChooserRequest& request) {
    FolderCheckingDialog chooser(nullptr, QString::fromStdString(request.Title),
                                 QString::fromStdString(request.InitialFolder.string()));
    chooser.setObjectName("QuillonFileChooser");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::AnyFile);
    if (!request.FilterDescription.empty()) {
        chooser.setNameFilter(
            QString::fromStdString(request.FilterDescription + " (" + request.FilterPattern + ")"));
    }
    chooser.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    chooser.resize(ChooserWidth, ChooserHeight);
    FitColumns(chooser);
    if (!request.FileName.empty()) {
        chooser.selectFile(QString::fromStdString(request.FileName));
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return AcceptChosenPath(chooser.selectedFiles().constFirst().toStdString(), request);
}

}  // namespace quillon::ui::qt
