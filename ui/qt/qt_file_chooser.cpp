#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeDatabase>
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

// Icons and types told from the kind of entry and its name alone. Qt's own provider reads the
// first bytes of a file whose name says too little, and a file whose read never returns (there
// are such in /proc) would hang the chooser for good.
class NameOnlyIconProvider final : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) {
            return QFileIconProvider::icon(Drive);
        }
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);  // a folder, link or pipe: told by its kind
        }
        const QMimeType byName = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        if (!byName.isDefault()) {
            return byName.comment();
        }
        return info.suffix().isEmpty() ? QString("File") : info.suffix().toUpper() + " File";
    }

  private:
    QMimeDatabase types_;
};

// Qt shows a filter as its description followed by its patterns in parentheses; a description
// that already ends with them is shown as it is.
QString NameFilter(const FileFilter& filter) {
    const std::string patterns = "(" + filter.Pattern + ")";
    std::string shown = filter.Description;
    if (!shown.ends_with(patterns)) {
        shown += " " + patterns;
    }
    return QString::fromStdString(shown);
}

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
    // Outlives the chooser; in place before the chooser's first look at its folder comes in.
    NameOnlyIconProvider icons;
    FolderCheckingDialog chooser(nullptr, QString::fromStdString(request.Title),
                                 QString::fromStdString(request.InitialFolder.string()));
    chooser.setIconProvider(&icons);
    chooser.setObjectName("QuillonFileChooser");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::AnyFile);
    if (!request.AcceptCaption.empty()) {
        chooser.setLabelText(QFileDialog::Accept, QString::fromStdString(request.AcceptCaption));
    }
    if (!request.Filters.empty()) {
        QStringList filters;
        for (const FileFilter& filter : request.Filters) {
            filters.append(NameFilter(filter));
        }
        chooser.setNameFilters(filters);
    }
    chooser.setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
    // A name typed without extension takes the one of the files the chooser shows.
    QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser,
                     [&chooser, &request](const QString& shown) {
                         for (const FileFilter& filter : request.Filters) {
                             if (NameFilter(filter) == shown) {
                                 chooser.setDefaultSuffix(QString::fromStdString(
                                     DefaultExtensionUnder(filter, request.DefaultExtension)));
                             }
                         }
                     });
    chooser.resize(ChooserWidth, ChooserHeight);
    FitColumns(chooser);
    if (!request.FileName.empty()) {
        chooser.selectFile(QString::fromStdString(request.FileName));
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return AcceptChosenPath(chooser.selectedFiles().constFirst().toStdString(),
                            chooser.defaultSuffix().toStdString());
}

}  // namespace quillon::ui::qt
