#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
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
    int settling = 0;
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
            // The sizes, types and dates come in from a thread after the names, and the columns
            // widen on the next layout: the person reads them once they have settled.
            const std::string cut = ColumnsCut(*details);
            if (cut != "columns cut:" && ++settling < 300) {
                return;
            }
            seen.push_back(cut);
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

// Runs a chooser for the request; when the person sees it, `look` acts on it and tells whether
// it has seen enough (closing the chooser is left to `look`).
std::optional<std::string> WithChooser(const FileChooserRequest& request,
                                       const std::function<bool(QFileDialog&)>& look) {
    bool done = false;
    QObject person;
    std::function<void()> glance = [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr || !chooser->isVisible() || !look(*chooser)) {
            QTimer::singleShot(10, &person, glance);
            return;
        }
        done = true;
    };
    QTimer::singleShot(0, &person, glance);
    std::optional<std::string> chosen = QtFileChooser().Choose(request);
    EXPECT_TRUE(done);
    return chosen;
}

std::string AcceptButtonText(const QFileDialog& chooser) {
    const auto* buttons = chooser.findChild<QDialogButtonBox*>("buttonBox");
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            return button->text().remove('&').toStdString();
        }
    }
    return "no accept button";
}

// The files below a folder, to tell that nothing was written there.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path().string());
        }
    }
    return files;
}

// The filter reads as the description gives it, the patterns added only where it does not name
// them; the confirming button says what it is for; and the chooser leaves nothing in the
// person's home or settings folder (which the test main points at folders of its own).
TEST(QtFileChooser, ShowsItsFilterOnceNamesItsButtonAndKeepsNoSettings) {
    const test::ScratchFolder folder;
    struct Case {
        std::vector<FileFilter> Filters;
        std::string AcceptCaption;
        std::vector<std::string> FiltersShown;
        std::string ButtonShown;
    };
    for (const Case& c : {
             Case{{{"Data files (*.dat)", "*.dat"}, {"Drawings (*.dxf)", "*.dxf"}},
                  "",
                  {"Data files (*.dat)", "Drawings (*.dxf)"},
                  "Open"},
             Case{{{"Pictures", "*.png *.svg"}}, "Save", {"Pictures (*.png *.svg)"}, "Save"},
             Case{{}, "Select", {"All Files (*)"}, "Select"},
         }) {
        FileChooserRequest request;
        request.Filters = c.Filters;
        request.AcceptCaption = c.AcceptCaption;
        request.DefaultExtension = "dat";
        request.InitialFolder = folder.Path();
        std::vector<std::string> filtersShown;
        std::string buttonShown;
        const std::optional<std::string> chosen = WithChooser(request, [&](QFileDialog& chooser) {
            // The first filter is the one in force.
            const auto* filter = chooser.findChild<QComboBox*>("fileTypeCombo");
            filtersShown.push_back(filter->currentText().toStdString());
            for (int i = 1; i < filter->count(); ++i) {
                filtersShown.push_back(filter->itemText(i).toStdString());
            }
            buttonShown = AcceptButtonText(chooser);
            auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
            name->setText("frame");
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        EXPECT_EQ(filtersShown, c.FiltersShown);
        EXPECT_EQ(buttonShown, c.ButtonShown);
        // A name for a file to be written: it need not exist.
        EXPECT_EQ(chosen, (folder / "frame.dat").string());
    }
    for (const char* place : {"HOME", "XDG_CONFIG_HOME"}) {
        ASSERT_NE(std::getenv(place), nullptr) << place;
        EXPECT_EQ(FilesBelow(std::getenv(place)), std::vector<std::string>{}) << place;
    }
}

// A name typed without extension takes the one of the filter the person has switched to (with
// the arrow keys on the list of filters), and the request's default again on the way back.
TEST(QtFileChooser, ANameWithoutExtensionTakesThatOfTheFilterShown) {
    const test::ScratchFolder folder;
    const FileFilter data{"Data files (*.dat)", "*.dat"};
    const FileFilter drawings{"Drawings (*.dxf)", "*.dxf"};
    const FileFilter pictures{"Pictures", "*.png *.svg"};
    struct Case {
        std::vector<FileFilter> Filters;
        std::string DefaultExtension;
        std::vector<Qt::Key> Keys;
        std::string Typed;
        std::string Chosen;
    };
    for (const Case& c : {
             Case{{data, drawings}, "dat", {}, "frame", "frame.dat"},
             Case{{data, drawings}, "dat", {Qt::Key_Down}, "frame", "frame.dxf"},
             Case{{data, drawings}, "dat", {Qt::Key_Down, Qt::Key_Up}, "frame", "frame.dat"},
             Case{{data, drawings}, "dat", {Qt::Key_Down}, "frame.dat", "frame.dat"},
             Case{{pictures, drawings}, "png", {Qt::Key_Down}, "frame", "frame.dxf"},
         }) {
        FileChooserRequest request;
        request.Filters = c.Filters;
        request.DefaultExtension = c.DefaultExtension;
        request.InitialFolder = folder.Path();
        const std::optional<std::string> chosen = WithChooser(request, [&](QFileDialog& chooser) {
            auto* filter = chooser.findChild<QComboBox*>("fileTypeCombo");
            for (Qt::Key key : c.Keys) {
                QTest::keyClick(filter, key);
            }
            auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromStdString(c.Typed));
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        });
        EXPECT_EQ(chosen, (folder / c.Chosen).string())
            << c.Typed << " after " << c.Keys.size() << " key(s)";
    }
}

// Which files of a folder are opened while it is watched, as the kernel reports them.
class OpenedFiles {
  public:
    explicit OpenedFiles(const fs::path& folder) : watch_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watch_, folder.c_str(), IN_OPEN);
    }
    ~OpenedFiles() { close(watch_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    std::string Names() const {
        std::string names;
        alignas(inotify_event) char events[4096];
        for (ssize_t got = 0; (got = read(watch_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0) {
                    names += std::string(" ") + event->name;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

  private:
    int watch_;
};

// What a person sees of a folder in the chooser, row by row in the order of the names (name
// and type), and which of its files were opened meanwhile.
std::string ListingOf(const fs::path& folder) {
    const OpenedFiles opened(folder);
    FileChooserRequest request;
    request.InitialFolder = folder;
    std::set<std::string> rows;
    WithChooser(request, [&rows](QFileDialog& chooser) {
        const auto* details = chooser.findChild<QTreeView*>("treeView");
        const QAbstractItemModel& model = *details->model();
        const QModelIndex root = details->rootIndex();
        if (model.rowCount(root) < 3) {
            return false;  // the folder is still being read
        }
        for (int row = 0; row < model.rowCount(root); ++row) {
            const QModelIndex name = model.index(row, 0, root);
            const bool iconShown = !name.data(Qt::DecorationRole).value<QIcon>().isNull();
            rows.insert(name.data().toString().toStdString() + ": " +
                        model.index(row, 2, root).data().toString().toStdString() +
                        (iconShown ? "; " : " (no icon); "));
        }
        chooser.reject();
        return true;
    });
    std::string listing;
    for (const std::string& row : rows) {
        listing += row;
    }
    return listing + "opened:" + opened.Names();
}

// A folder holding a pipe, a link to it and a file whose name tells nothing of its content: the
// chooser lists it, with types and icons, and opens none of its files (a read of a pipe, or of
// some files in /proc, waits for ever). The listing runs in a fresh process of its own, which an
// alarm ends should it wait; a forked one would not do, as it would inherit the toolkit's
// painting thread pool without its threads.
TEST(QtFileChooserDeathTest, ListsAFolderWithoutOpeningItsFiles) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::ScratchFolder folder;
    folder.NotRegularFiles();
    test::Put(folder / "notes", "%PDF-1.4\n");
    test::Put(folder / "frame.dat", "Nodes 2\n");
    EXPECT_EXIT(
        {
            alarm(30);  // its signal ends a listing that waits
            const std::string listing = ListingOf(folder.Path());
            // The process leaves at once, without its destructors: a leak check at exit would
            // count the application object of the test's main, which is still alive.
            fs::remove_all(folder.Path());
            std::fputs(listing.c_str(), stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "folder\\.dat: Folder; frame\\.dat: DAT File; notes: File; opened:$");
}

}  // namespace
}  // namespace quillon::ui::qt
