#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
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

}  // namespace
}  // namespace quillon::ui::qt
