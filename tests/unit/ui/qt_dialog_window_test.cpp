#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <string>

#include "ui/dialog_template.h"
#include "ui/qt/dialog_window.h"

namespace quillon::ui::qt {
namespace {

// A long list whose selected item lies far below the first page, as a dialog shows it again after
// a prompt: the item is in view.
TEST(DialogWindow, ShowsTheSelectedItemOfALongListWhenShown) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"LIST\" 100 100\n"
        "LISTBOX 10 \"\" 4 4 90 90 VSCROLL\n");
    Dialog dialog;
    dialog.Build(layout);
    ControlState* list = dialog.Control(10);
    for (int item = 1; item <= 5000; ++item) {
        list->Items.Add(std::to_string(item));
    }
    list->Selected = 4000;
    DialogWindow window(dialog, nullptr);
    window.show();
    QApplication::processEvents();
    auto* view = qobject_cast<QListView*>(window.ControlWidget(10));
    ASSERT_NE(view, nullptr);
    const QRect shown = view->visualRect(view->model()->index(3999, 0));
    EXPECT_TRUE(view->viewport()->rect().intersects(shown));
}

// A list read from a source: a changed item repaints its row alone, an added item inserts a row,
// and only items replaced as a whole reload the view.
TEST(DialogWindow, TellsTheListViewOnlyWhatChanged) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"LIST\" 100 100\n"
        "LISTBOX 10 \"\" 4 4 90 90 VSCROLL\n");
    Dialog dialog;
    dialog.Build(layout);
    ItemList& items = dialog.Control(10)->Items;
    items.Produce(100'000, [](int item) { return std::to_string(item); });
    DialogWindow window(dialog, nullptr);
    window.show();
    QApplication::processEvents();
    auto* view = qobject_cast<QListView*>(window.ControlWidget(10));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel& model = *view->model();
    EXPECT_EQ(model.rowCount(), 100'000);
    EXPECT_EQ(model.index(99'999, 0).data().toString(), "100000");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layoutChanged(&model, &QAbstractItemModel::layoutChanged);

    items.Set(500, "500 +");
    window.RefreshFromRecord();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 499);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 499);
    EXPECT_EQ(model.index(499, 0).data().toString(), "500 +");
    window.RefreshFromRecord();
    EXPECT_EQ(changed.size(), 1) << "nothing new, nothing told";

    items.Add("added");
    window.RefreshFromRecord();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 100'000);
    EXPECT_EQ(model.rowCount(), 100'001);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(layoutChanged.size(), 0);

    items.Reset(2);
    window.RefreshFromRecord();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 2);
}

}  // namespace
}  // namespace quillon::ui::qt
