#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/support/scratch_folder.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

namespace fs = std::filesystem;

// The columns of the detail view (after the name) too narrow for their texts.
std::string ColumnsCut(const QTreeView& details) {
    std::string cut = "columns cut:";
    const QAbstractItemView& view = details;  // where the width the texts need is public
    for (int column = 1; column < details.model()->columnCount(details.rootIndex()); ++column) {
        fprintf(stderr, "col %d width %d hint %d\n", column, details.columnWidth(column),
                view.sizeHintForColumn(column));
        if (details.columnWidth(column) < view.sizeHintForColumn(column)) {
            cut += " " + std::to_string(column);
        }
    }
    return cut;
}

// A person at the chooser: looks at the files, types a name in a folder that does not exist and
// presses Enter, reads what comes up, then types a name in the chooser's own folder.
TEST(QtFileChooser, StaysOpenAndSaysWhyWhenTheFolderDoesNotExist) {
    const test::ScratchFolder folder;
    fs::create_directory(folder / "Dat");
    test::Put(folder / "Dat" / "old.dat", std::string(659, 'x'));
    FileChooserRequest request;
    request.Title = "Select";
    request.DefaultExtension = "dat";
    request.InitialFolder = folder / "Dat";

    std::vector<std::string> seen;
    // Each look schedules the next before acting, since an action may run a nested modal loop
    // (a timer never fires again while its own slot runs); the pending looks end with the test.
    QObject person;
    std::function<void()> look = [&] {
        QTimer::singleShot(10, &person, look);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const bool overChooser = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
            seen.push_back((overChooser ? "over the chooser: " : "elsewhere: ") +
                           box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto* details = modal->findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        if (details->model()->rowCount(details->rootIndex()) == 0) {
            return;  // the folder is still being read
        }
        if (seen.empty()) {
            seen.push_back(ColumnsCut(*details));
        }
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        const QString typed = seen.size() == 1 ? "missing/frame" : "frame";
        seen.push_back("typed " + typed.toStdString());
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    };
    QTimer::singleShot(0, &person, look);
    const std::optional<std::string> chosen = QtFileChooser().Choose(request);

    EXPECT_EQ(chosen, (folder / "Dat" / "frame.dat").string());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "columns cut:",
                        "typed missing/frame",
                        "over the chooser: " + (folder / "Dat" / "missing").string() +
                            "\nThe folder does not exist.\nPlease verify the correct folder "
                            "name was given.",
                        "typed frame",
                    }));
}

}  // namespace
}  // namespace quillon::ui::qt
