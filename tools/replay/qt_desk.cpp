/*
 * Drives the real Qt program as the executor's desk. Start builds the Qt platform services on its
 * own stack, queues a zero-time timer and runs the program; the program's modal loops then keep
 * calling Tick. Each Tick queues the next one and then deals with whatever is on top: a context
 * menu opened by Menu, a message box, a file chooser or the text viewer is answered by asking the
 * executor, and a template dialog lets the executor take its next step. The other methods find a
 * control by its controlId property in the top template dialog and act on it through simulated
 * keys and clicks, or read back what it shows.
 */
#include "tools/replay/qt_desk.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRectF>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

#include "app/startup.h"
#include "resources/dialog_template_texts.h"
#include "ui/qt/drawing_widget.h"
#include "ui/qt/qt_image.h"
#include "ui/qt/qt_platform.h"

namespace quillon::replay {

// The services live only for this call, so dialogs_ is valid only while the program runs and is
// cleared before returning.
int QtDesk::Start(ui::Clock& clock, const app::StartOptions& options) {
    ui::TemplateLibrary templates(resources::DialogTemplateTexts());
    ui::qt::QtDialogBackend dialogs;
    dialogs_ = &dialogs;
    ui::qt::QtMessageBox messages;
    ui::qt::QtFileChooser files;
    ui::qt::QtTextViewer viewer;
    ui::qt::QtImageLoader images;
    ui::qt::QtPictureRenderer pictures;
    ui::qt::QtClipboard clipboard;
    ui::PlatformServices platform{dialogs, messages, files,    viewer,
                                  clock,   images,   pictures, clipboard};
    running_ = true;
    // Queued before the program runs, so the first tick fires once the program's first event loop
    // turns.
    QTimer::singleShot(0, this, &QtDesk::Tick);
    int result = app::RunQuillon(platform, templates, options);
    // Any tick still queued then finds running_ false and ends the chain.
    running_ = false;
    dialogs_ = nullptr;
    return result;
}

void QtDesk::Tick() {
    if (!running_) {
        return;
    }
    // The next tick first: a step may open a nested modal loop, which must keep the chain going.
    QTimer::singleShot(0, this, &QtDesk::Tick);
    // A context menu the desk opened waits in a loop of its own for the item to be picked.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        PickMenuItem(*menu);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // Marked on the window itself: a later box may well be built at the same address.
    if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool()) {
        return;
    }
    // Each kind of window is marked as answered before the answer is given. A tick that runs
    // inside a loop opened by the answer then leaves that window alone.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->setProperty("answered", true);
        if (qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr) {
            // The chooser's own word on a path it refuses, not a message of the program.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        // Critical maps to error, Warning to prompt, and any other icon to information: the three
        // kinds that "expect message" accepts.
        ui::MessageKind kind = box->icon() == QMessageBox::Critical  ? ui::MessageKind::Error
                               : box->icon() == QMessageBox::Warning ? ui::MessageKind::Prompt
                                                                     : ui::MessageKind::Information;
        ui::MessageAnswer answer =
            executor_.OnMessage(box->windowTitle().toStdString(),
                                box->property("messageText").toString().toStdString(), kind);
        if (answer == ui::MessageAnswer::Close) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Yes and No click their own buttons; any other answer clicks Ok.
        QMessageBox::StandardButton button = answer == ui::MessageAnswer::Yes  ? QMessageBox::Yes
                                             : answer == ui::MessageAnswer::No ? QMessageBox::No
                                                                               : QMessageBox::Ok;
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    } else if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
        chooser->setProperty("answered", true);
        ui::FileChooserRequest request;
        request.Title = chooser->windowTitle().toStdString();
        request.InitialFolder = chooser->directory().absolutePath().toStdString();
        std::optional<std::string> choice = executor_.OnChooser(request);
        if (choice) {
            chooser->selectFile(QString::fromStdString(*choice));
            // accept is the chooser's own slot. It checks the chosen path and may show a box of
            // its own, which a later tick answers with Ok through the branch above; by the time
            // the call returns, the chooser is either closed or still showing.
            QMetaObject::invokeMethod(chooser, "accept");
            // A chooser that refused the path is still open: the person gives up, a cancel.
            if (chooser->isVisible()) {
                chooser->reject();
            }
        } else {
            chooser->reject();
        }
    } else if (modal->objectName() == "QuillonTextViewer") {
        modal->setProperty("answered", true);
        executor_.OnViewed(modal->property("viewedFile").toString().toStdString());
        static_cast<QDialog*>(modal)->reject();
    } else if (modal->property("templateId").isValid() && !dialogs_->WorkPending()) {
        // As a person would, the script waits for work a dialog started to show its outcome,
        // so that it sees the same as the headless backend.
        executor_.Step();
    }
}

// Only a modal window carrying a templateId counts. While a message box, a chooser or the viewer
// is on top, no dialog is reported, and TopDialog gives 0.
QWidget* QtDesk::TopWindow() const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->property("templateId").isValid()) {
        return nullptr;
    }
    return modal;
}

int QtDesk::TopDialog() {
    QWidget* top = TopWindow();
    return top == nullptr ? 0 : top->property("templateId").toInt();
}

// Searches only the direct children of the top dialog. A control with UnnamedControl as its id
// never matches, so such a control cannot be addressed.
QWidget* QtDesk::Widget(int controlId) const {
    QWidget* top = TopWindow();
    if (top == nullptr) {
        return nullptr;
    }
    for (QWidget* child : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVariant id = child->property("controlId");
        if (id.isValid() && id.toInt() == controlId && controlId != ui::UnnamedControl) {
            return child;
        }
    }
    return nullptr;
}

// Numbers are 1-based, so a combo box with nothing current (index -1) reads as Selected 0. Visible
// means not hidden explicitly, apart from whether the window shows.
std::optional<ControlView> QtDesk::Read(int controlId) {
    QWidget* widget = Widget(controlId);
    if (widget == nullptr) {
        return std::nullopt;
    }
    ControlView view;
    view.Enabled = widget->isEnabled();
    view.Visible = !widget->isHidden();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        view.Kind = ui::ControlKind::StaticText;
        view.Text = label->text().toStdString();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        view.Kind = ui::ControlKind::GroupBox;
        view.Text = group->title().toStdString();
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        view.Kind = ui::ControlKind::CheckBox;
        view.Text = box->text().toStdString();
        view.Checked = box->isChecked();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        view.Kind = ui::ControlKind::PushButton;
        view.Text = button->text().toStdString();
        view.ShowsImage = !button->icon().isNull();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        view.Kind = ui::ControlKind::Edit;
        view.Text = edit->text().toStdString();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        view.Kind = ui::ControlKind::ComboBox;
        view.Count = combo->count();
        view.Selected = combo->currentIndex() + 1;
        view.Text = combo->currentText().toStdString();
    } else if (auto* drawing = dynamic_cast<ui::qt::DrawingWidget*>(widget)) {
        view.Kind = ui::ControlKind::Drawing;
        if (const ui::Drawing* shown = drawing->Shown()) {
            view.ShowDrawing(*shown);
        }
        // The overlay is shown after the base drawing, so it adds to what the view holds.
        if (const ui::Drawing* overlay = drawing->Overlay()) {
            view.ShowDrawing(*overlay);
        }
        if (const ui::Point* marked = drawing->Marked()) {
            // Distance of the marked point from the widget's centre. A Manhattan length up to 1
            // still counts as the middle: an offset of (1, 0) is the middle, (1, 1) is off it.
            const QPointF off = drawing->PixelOf(*marked) - QRectF(drawing->rect()).center();
            view.Ringed = ControlView::PlaceText(*marked) +
                          (off.manhattanLength() <= 1 ? "" : " off the middle");
        }
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        view.Kind = ui::ControlKind::ListBox;
        for (const QString& item : list->property("menuItems").toStringList()) {
            view.MenuItems.push_back(item.toStdString());
        }
        // Only the first selected row is reported.
        view.Count = list->model()->rowCount();
        QModelIndexList selected = list->selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) {
            view.Selected = selected.constFirst().row() + 1;
            view.Text = selected.constFirst().data().toString().toStdString();
        }
    }
    return view;
}

// The item is 1-based. Any widget that is not a combo box is taken to be a list view.
std::string QtDesk::ItemText(int controlId, int item) {
    QWidget* widget = Widget(controlId);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->itemText(item - 1).toStdString();
    }
    auto* list = static_cast<QListView*>(widget);
    return list->model()->index(item - 1, 0).data().toString().toStdString();
}

void QtDesk::Type(int controlId, const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(Widget(controlId));
    edit->setFocus();
    // The cursor goes to the end, so typed text is appended to what the field holds.
    edit->end(false);
    // Each key may run a callback that changes or closes the dialog.
    QPointer<QLineEdit> alive(edit);
    for (char32_t code : QString::fromStdString(text).toUcs4()) {
        if (alive.isNull() || !edit->isEnabled() || !edit->isVisible()) {
            return;
        }
        const QString character = QString::fromUcs4(&code, 1);
        // Printable ASCII goes through key clicks. A printable character beyond ASCII, such as
        // U+00E9, goes as a key event carrying the character. A control character such as a
        // newline arrives as committed input.
        if (code < 0x80 && QChar::isPrint(code)) {
            QTest::keyClicks(edit, character);
        } else if (QChar::isPrint(code)) {
            // A key of a keyboard layout that types the character.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
        } else {
            // No key types a control character (Tab and Enter move on); it comes as text, as
            // an input method commits it.
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(edit, &commit);
        }
    }
}

// Backspaces from the end, one per press. Stops early if the field is deleted or disabled.
void QtDesk::Erase(int controlId, int presses) {
    auto* edit = static_cast<QLineEdit*>(Widget(controlId));
    edit->setFocus();
    edit->end(false);
    QPointer<QLineEdit> alive(edit);
    for (int i = 0; i < presses && !alive.isNull() && edit->isEnabled(); ++i) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
}

// Replaces the whole text: everything is selected before the paste shortcut is sent. The clipboard
// afterwards still holds the pasted text.
void QtDesk::Paste(int controlId, const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(Widget(controlId));
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keySequence(edit, QKeySequence::Paste);
}

// A combo box is opened and clicked in its popup list, as a person picks an item. The row,
// 1-based, is scrolled into view first, so its rectangle lies in the viewport when its centre is
// clicked.
void QtDesk::Select(int controlId, int item) {
    QWidget* widget = Widget(controlId);
    QAbstractItemView* view = nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->showPopup();
        view = combo->view();
    } else {
        view = static_cast<QAbstractItemView*>(widget);
    }
    QModelIndex index = view->model()->index(item - 1, 0);
    view->scrollTo(index);
    QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void QtDesk::Click(int controlId) {
    QWidget* widget = Widget(controlId);
    // Other controls are clicked at their centre.
    QPoint point = widget->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // The box itself, which is where a click toggles whatever the width of the label.
        QStyleOptionButton option;
        option.initFrom(box);
        point = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
}

void QtDesk::Close() {
    // Escape goes to the top template dialog, just as a person dismisses it.
    QTest::keyClick(TopWindow(), Qt::Key_Escape);
}

// As a person opens it: a click of the right button inside the list.
void QtDesk::Menu(int controlId, const std::string& item) {
    // menuItem_ is set only while the event is delivered. The menu the handler opens runs its own
    // loop inside sendEvent, and a tick picks the item there. Marking the event spontaneous makes
    // it arrive as if from the window system.
    auto* view = static_cast<QAbstractItemView*>(Widget(controlId));
    view->setFocus(Qt::MouseFocusReason);
    menuItem_ = item;
    const QPoint at = view->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(view->viewport(), &event);
    menuItem_.reset();
}

// Takes the first action whose text equals the wanted item exactly. The wish is cleared before the
// key is sent, so a later menu closes rather than picking again.
void QtDesk::PickMenuItem(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (menuItem_ && action->text().toStdString() == *menuItem_) {
            menuItem_.reset();
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    }
    // A menu the script did not ask for, or no longer: the person closes it.
    QTest::keyClick(&menu, Qt::Key_Escape);
}

void QtDesk::SetClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtDesk::ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// The sign of notches gives the direction, and each notch is one default step. For example, -3
// sends three events, each with an angle of (0, -120).
void QtDesk::Wheel(int controlId, int notches) {
    QWidget* widget = Widget(controlId);
    if (widget->hasFocus()) {
        widget->clearFocus();  // as after a click elsewhere
    }
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    const QPoint angle(
        0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep);
    QPointer<QWidget> alive(widget);
    for (int notch = 0; notch < std::abs(notches) && !alive.isNull(); ++notch) {
        // As the window system delivers a notch: to the innermost widget under the pointer, from
        // where Qt gives the focus by the widgets' focus policies and passes the event outwards
        // until one takes it.
        QWidget* under = window->childAt(inWindow);
        QWidget* target = under == nullptr ? window : under;
        const QPoint position = target->mapFrom(window, inWindow);
        QWheelEvent event(position, target->mapToGlobal(position), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(target, &event);
    }
}

}  // namespace quillon::replay
