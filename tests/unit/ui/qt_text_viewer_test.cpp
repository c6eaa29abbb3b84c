#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/support/scratch_folder.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

namespace fs = std::filesystem;

TEST(QtTextViewer, ShowsARegularFileAndNothingElse) {
    const test::ScratchFolder folder;
    test::Put(folder / "frame.dat", "line 1\r\nline 2\r\n");

    std::vector<std::string> shown;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != "QuillonTextViewer") {
            return;
        }
        auto* page = modal->findChild<QPlainTextEdit*>();
        ASSERT_NE(page, nullptr);
        shown.push_back(modal->property("viewedFile").toString().toStdString() + ": " +
                        page->toPlainText().toStdString());
        static_cast<QDialog*>(modal)->reject();
    });
    person.start(10);
    QtTextViewer viewer;
    viewer.View(folder / "frame.dat");
    for (const fs::path& other : folder.NotRegularFiles()) {
        viewer.View(other);
    }
    person.stop();

    EXPECT_EQ(shown,
              std::vector<std::string>{(folder / "frame.dat").string() + ": line 1\nline 2\n"});
}

}  // namespace
}  // namespace quillon::ui::qt
