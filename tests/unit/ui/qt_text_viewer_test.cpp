#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollBar>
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

// Where the person points at a row in view and a column of the text.
QPoint PointAt(const TextPageView& page, int row, int column) {
    const qreal columnWidth = QFontMetricsF(page.font()).horizontalAdvance(QLatin1Char('M'));
    return {qRound(columnWidth / 2 + column * columnWidth),
            row * QFontMetrics(page.font()).lineSpacing() + 2};
}

// Moves the pointer to `to` with the left button held down.
void MoveHeld(TextPageView& page, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, to, page.viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page.viewport(), &move);
}

// Holds the left button down at `from`, moves to `to` and lets go there.
void Drag(TextPageView& page, QPoint from, QPoint to) {
    QTest::mousePress(page.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    MoveHeld(page, to);
    QTest::mouseRelease(page.viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

// What Ctrl+C puts on the clipboard, which holds `before` until then.
std::string Copied(TextPageView& page, const QString& before = "before") {
    QApplication::clipboard()->setText(before);
    QTest::keyClick(&page, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text().toStdString();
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

// Lines end with CR LF in the file and with LF on the clipboard, as text copied anywhere on Linux.
TEST(QtTextViewer, CopiesExactlyTheCharactersDraggedOver) {
    struct Case {
        const char* What;
        int FromRow;
        int FromColumn;
        int ToRow;
        int ToColumn;
        std::string Copied;
    };
    const std::vector<Case> cases = {
        {"within a line", 0, 6, 0, 10, "beta"},
        {"across lines", 0, 6, 2, 5, "beta\ngamma\ndelta"},
        {"upwards", 2, 5, 0, 6, "beta\ngamma\ndelta"},
        {"from past a line's end", 1, 40, 2, 0, "\n"},
        {"below the last line", 1, 0, 5, 0, "gamma\ndelta epsilon\n"},
        {"a click without a drag copies nothing", 1, 2, 1, 2, "before"},
    };
    const test::ScratchFolder folder;
    test::Put(folder / "frame.dat", "alpha beta\r\ngamma\r\ndelta epsilon\r\n");
    ViewEach({folder / "frame.dat"}, [&](TextPageView& page) {
        for (const Case& c : cases) {
            Drag(page, PointAt(page, c.FromRow, c.FromColumn), PointAt(page, c.ToRow, c.ToColumn));
            EXPECT_EQ(Copied(page), c.Copied) << c.What;
        }
    });
}

TEST(QtTextViewer, SelectsAllOrAWordAndExtendsWithShiftClick) {
    const test::ScratchFolder folder;
    test::Put(folder / "frame.dat", "one\r\ntwo -1.5E+03\r\n\r\nlast");
    ViewEach({folder / "frame.dat"}, [&](TextPageView& page) {
        QTest::keyClick(&page, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Copied(page), "one\ntwo -1.5E+03\n\nlast");
        QTest::mouseDClick(page.viewport(), Qt::LeftButton, Qt::NoModifier, PointAt(page, 1, 7));
        EXPECT_EQ(Copied(page), "-1.5E+03");
        // A shift click moves the end of the selection; its start stays where it was.
        QTest::mouseClick(page.viewport(), Qt::LeftButton, Qt::ShiftModifier, PointAt(page, 3, 2));
        EXPECT_EQ(Copied(page), "-1.5E+03\n\nla");
        QTest::mouseClick(page.viewport(), Qt::LeftButton, Qt::ShiftModifier, PointAt(page, 0, 1));
        EXPECT_EQ(Copied(page), "ne\ntwo ");
    });
}

// Past the copy limit the clipboard keeps what it held; the file is sparse, so it costs no disk.
TEST(QtTextViewer, CopiesNothingOfASelectionTooLargeToCopy) {
    const test::ScratchFolder folder;
    test::Put(folder / "huge.dat", "first\r\n");
    fs::resize_file(folder / "huge.dat", std::uintmax_t{65} << 20);
    ViewEach({folder / "huge.dat"}, [&](TextPageView& page) {
        QTest::keyClick(&page, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Copied(page), "before");
        Drag(page, PointAt(page, 0, 1), PointAt(page, 1, 0));
        EXPECT_EQ(Copied(page), "irst\n");
    });
}

// A drag held below the view scrolls on and selects what comes into view.
TEST(QtTextViewer, ScrollsWhileADragIsHeldPastTheBottom) {
    const test::ScratchFolder folder;
    std::string content;
    for (int line = 1; line <= 500; ++line) {
        content += "line " + std::to_string(line) + "\r\n";
    }
    test::Put(folder / "long.dat", content);
    ViewEach({folder / "long.dat"}, [&](TextPageView& page) {
        const QPoint below(10,
                           page.viewport()->height() + 3 * QFontMetrics(page.font()).lineSpacing());
        QTest::mousePress(page.viewport(), Qt::LeftButton, Qt::NoModifier, PointAt(page, 0, 0));
        MoveHeld(page, below);
        const int rows = page.verticalScrollBar()->pageStep();
        for (int wait = 0; wait < 500 && page.verticalScrollBar()->value() < rows; ++wait) {
            QTest::qWait(20);
        }
        QTest::mouseRelease(page.viewport(), Qt::LeftButton, Qt::NoModifier, below);
        ASSERT_GE(page.verticalScrollBar()->value(), rows);
        const std::string copied = Copied(page);
        const int shownLast = page.verticalScrollBar()->value() + rows;
        EXPECT_TRUE(copied.starts_with("line 1\nline 2\n")) << copied.substr(0, 20);
        EXPECT_NE(copied.find("line " + std::to_string(shownLast) + "\n"), std::string::npos)
            << "through line " << shownLast;
    });
}

}  // namespace
}  // namespace quillon::ui::qt
