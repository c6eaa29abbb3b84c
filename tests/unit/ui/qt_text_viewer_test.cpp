#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/support/scratch_folder.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/text_page_view.h"

namespace quillon::ui::qt {
namespace {

namespace fs = std::filesystem;

// Views each file as a person would: `look` runs on the viewer's page once it shows, then the
// viewer is closed. Returns the files that were shown.
std::vector<std::string> ViewEach(const std::vector<fs::path>& files,
                                  const std::function<void(TextPageView&)>& look) {
    std::vector<std::string> shown;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != "QuillonTextViewer") {
            return;
        }
        auto* page = modal->findChild<TextPageView*>();
        ASSERT_NE(page, nullptr);
        shown.push_back(modal->property("viewedFile").toString().toStdString());
        look(*page);
        static_cast<QDialog*>(modal)->reject();
    });
    person.start(10);
    QtTextViewer viewer;
    for (const fs::path& file : files) {
        viewer.View(file);
    }
    person.stop();
    return shown;
}

TEST(QtTextViewer, ShowsARegularFileAndNothingElse) {
    const test::ScratchFolder folder;
    test::Put(folder / "frame.dat", "line 1\r\nline 2\r\n");
    std::vector<fs::path> files = folder.NotRegularFiles();
    files.insert(files.begin() + 1, folder / "frame.dat");
    QStringList lines;
    EXPECT_EQ(ViewEach(files, [&](TextPageView& page) { lines = page.ShownLines(); }),
              std::vector<std::string>{(folder / "frame.dat").string()});
    EXPECT_EQ(lines, QStringList({"line 1", "line 2"}));
}

// A file far longer than a page and wider than the window: the first page first, the last lines
// after the end key, and a long line scrolled sideways.
TEST(QtTextViewer, ScrollsToTheLastLinesAndAlongALongLine) {
    const test::ScratchFolder folder;
    std::string content;
    for (int line = 1; line <= 200000; ++line) {
        content += "line " + std::to_string(line) + "\r\n";
    }
    content += std::string(5000, '-') + "end";
    test::Put(folder / "long.dat", content);
    QStringList first;
    QStringList last;
    QStringList endOfLine;
    ViewEach({folder / "long.dat"}, [&](TextPageView& page) {
        first = page.ShownLines();
        QTest::keyClick(&page, Qt::Key_End, Qt::ControlModifier);
        last = page.ShownLines();
        QTest::keyClick(&page, Qt::Key_End);
        endOfLine = page.ShownLines();
    });
    ASSERT_GE(first.size(), 2);
    EXPECT_EQ(first[0], "line 1");
    EXPECT_EQ(first[1], "line 2");
    ASSERT_GE(last.size(), 2);
    EXPECT_EQ(last[last.size() - 2], "line 200000");
    EXPECT_EQ(last.back().left(5), "-----");
    ASSERT_FALSE(endOfLine.isEmpty());
    EXPECT_TRUE(endOfLine.back().endsWith("---end")) << endOfLine.back().toStdString();
}

}  // namespace
}  // namespace quillon::ui::qt
