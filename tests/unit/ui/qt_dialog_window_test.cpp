#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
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

// A list read from a source: a changed item repaints its row alone, texts read again repaint the
// rows in place, an added item inserts a row, and only items replaced as a whole reload the view.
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

    // A row inside the list, its first and its last.
    for (const int item : {500, 1, 100'000}) {
        const QString text = QString::number(item) + " +";
        items.Set(item, text.toStdString());
        window.RefreshFromRecord();
        ASSERT_EQ(changed.size(), 1) << item;
        EXPECT_EQ(changed[0][0].toModelIndex().row(), item - 1);
        EXPECT_EQ(changed[0][1].toModelIndex().row(), item - 1);
        EXPECT_EQ(model.index(item - 1, 0).data().toString(), text);
        window.RefreshFromRecord();
        EXPECT_EQ(changed.size(), 1) << "nothing new, nothing told";
        changed.clear();
    }

    // Every text read again, as after a SAVE: the rows stay, all of them told once.
    items.RereadAll();
    window.RefreshFromRecord();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 99'999);
    EXPECT_EQ(model.index(99'999, 0).data().toString(), "100000");
    changed.clear();

    items.Add("added");
    window.RefreshFromRecord();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 100'000);
    EXPECT_EQ(model.rowCount(), 100'001);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(layoutChanged.size(), 0);

    items.Reset(2);
    window.RefreshFromRecord();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 2);
}

// A window shown and active, so that the focus and the keys go where a person's would.
void ShowActive(DialogWindow& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Enter presses the push button that has the focus, as Space does; typed in a field it presses
// nothing, not even the default button, so no dialog ends behind the person's back.
TEST(DialogWindow, EnterPressesTheFocusedButtonOnly) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"KEYS\" 120 60\n"
        "EDIT 20 \"\" 4 4 60 12\n"
        "PUSHBUTTON 10 \"Add\" 4 24 40 14\n"
        "PUSHBUTTON 1 \"DONE\" 60 24 40 14 DEFAULT\n");
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Dialog dialog;
        dialog.Build(layout);
        DialogWindow window(dialog, nullptr);
        ShowActive(window);
        window.ControlWidget(20)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), enter);
        EXPECT_FALSE(dialog.ExitCode.has_value());
        EXPECT_TRUE(window.isVisible());

        window.ControlWidget(10)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), enter);
        EXPECT_EQ(dialog.ExitCode, 10);
    }
}

// The paste and copy keys pick a list's menu items while the list has the focus; with the focus
// in a field they edit the field as ever, and a list without a menu takes no such key.
TEST(DialogWindow, PasteAndCopyKeysPickTheListsMenuItemsOnlyWithTheFocus) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"KEYS\" 160 80\n"
        "LISTBOX 30 \"\" 4 4 60 40 VSCROLL\n"
        "LISTBOX 31 \"\" 70 4 40 40 VSCROLL\n"
        "EDIT 20 \"\" 114 4 40 12\n");
    Dialog dialog;
    dialog.Build(layout);
    std::string picked;
    auto record = [&picked](const char* name) {
        return [&picked, name](Dialog&, int id, CallbackKind kind) {
            picked += std::string(name) + " " + std::to_string(id) +
                      (kind == CallbackKind::Clicked ? ";" : "?;");
        };
    };
    dialog.Control(30)->Menu = {MenuItem{"Paste Table", MenuKey::Paste, record("paste")},
                                MenuItem{"Copy Table", MenuKey::Copy, record("copy")}};
    DialogWindow window(dialog, nullptr);
    ShowActive(window);
    QGuiApplication::clipboard()->setText("typed");
    for (const int id : {30, 31, 20}) {
        window.ControlWidget(id)->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    }
    EXPECT_EQ(picked, "paste 30;copy 30;");
    EXPECT_EQ(qobject_cast<QLineEdit*>(window.ControlWidget(20))->text(), "typed");
    EXPECT_EQ(dialog.Control(20)->Text, "typed");
}

// The right button opens a list's menu and picks no item: the row the record holds stays the one
// shown selected, and no callback comes.
TEST(DialogWindow, TheRightButtonLeavesAListsSelectionAlone) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"LIST\" 100 100\n"
        "LISTBOX 10 \"\" 4 4 90 90 VSCROLL\n");
    Dialog dialog;
    dialog.Build(layout);
    ControlState* list = dialog.Control(10);
    for (const char* item : {"1", "2", "3"}) {
        list->Items.Add(item);
    }
    list->Selected = 1;
    int callbacks = 0;
    list->Callbacks.emplace_back(CallbackKind::SelectionChange,
                                 [&callbacks](Dialog&, int, CallbackKind) { ++callbacks; });
    DialogWindow window(dialog, nullptr);
    ShowActive(window);
    auto* view = qobject_cast<QListView*>(window.ControlWidget(10));
    const QPoint third = view->visualRect(view->model()->index(2, 0)).center();
    // While the button is held the menu shows, over the rows as they are.
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, third);
    ASSERT_EQ(view->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(view->selectionModel()->selectedIndexes().constFirst().row(), 0);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, third);
    QTest::mouseDClick(view->viewport(), Qt::RightButton, Qt::NoModifier, third);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(list->Selected, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(list->Selected, 3);
}

// Turns the wheel over the control by notches, as the window system delivers a turn.
void TurnWheel(QWidget& control, int notches) {
    const QPoint centre = control.rect().center();
    QWheelEvent notch(centre, control.mapToGlobal(centre), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&notch);
    QApplication::sendEvent(&control, &notch);
}

// A drop-down list passed over keeps its choice and does not take the focus; once the person
// has put the focus in it, the wheel turns it, and the record and its callback follow.
TEST(DialogWindow, TheWheelTurnsADropDownListOnlyWithTheFocus) {
    const DialogTemplate layout = ParseDialogTemplate(
        "DIALOG 9 \"WHEEL\" 120 60\n"
        "EDIT 20 \"\" 4 4 60 12\n"
        "COMBOBOX 30 \"\" 4 24 60 40\n");
    Dialog dialog;
    dialog.Build(layout);
    ControlState* list = dialog.Control(30);
    list->Items.Add("2");
    list->Items.Add("3");
    list->Selected = 1;
    int changes = 0;
    list->Callbacks.emplace_back(CallbackKind::SelectionChange,
                                 [&changes](Dialog&, int, CallbackKind) { ++changes; });
    DialogWindow window(dialog, nullptr);
    ShowActive(window);
    QWidget& combo = *window.ControlWidget(30);
    window.ControlWidget(20)->setFocus();

    TurnWheel(combo, -1);
    EXPECT_EQ(list->Selected, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(combo.hasFocus());

    combo.setFocus();
    TurnWheel(combo, -1);
    EXPECT_EQ(list->Selected, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(static_cast<QComboBox&>(combo).currentText(), "3");
}

}  // namespace
}  // namespace quillon::ui::qt
