#include <QFileDialog>

#include "ui/file_choice.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

std::optional<std::string> QtFileChooser::Choose(const FileChooserRequest& request) {
    QFileDialog chooser(nullptr, QString::fromStdString(request.Title),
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
    if (!request.FileName.empty()) {
        chooser.selectFile(QString::fromStdString(request.FileName));
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return AcceptChosenPath(chooser.selectedFiles().constFirst().toStdString(), request);
}

}  // namespace quillon::ui::qt
