#include "ui/qt/dialog_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/qt/drawing_widget.h"
#include "ui/qt/item_list_model.h"
#include "ui/qt/push_button.h"
#include "ui/qt/qt_image.h"
#include "ui/qt/record_combo_box.h"
#include "ui/qt/record_list_view.h"
#include "ui/shown_text.h"

namespace quillon::ui::qt {

namespace {

// A record text as the person reads it: bytes that are no UTF-8 show as letters too.
QString ToQt(const std::string& text) {
    return QString::fromStdString(ShownText(text));
}

bool IsLabel(const ControlTemplate& layout) {
    return layout.Kind == ControlKind::StaticText && !layout.Sunken;
}

// What a label beside it names. A sunken static is left out: it lays its (selectable) text out
// as a document line, which no plain label reproduces to the pixel, and its template place
// already suits it.
bool IsField(const ControlTemplate& layout) {
    return layout.Kind == ControlKind::Edit || layout.Kind == ControlKind::ComboBox;
}

// Pictures on buttons keep to the button's height, with room for its frame.
QSize PictureSize(const QtImage& image, const QWidget& button) {
    int room = std::max(16, button.height() - 10);
    if (image.Kind() == ImageKind::Icon) {
        int side = std::min(room, 32);
        return {side, side};
    }
    return image.NaturalSize().scaled(image.NaturalSize().width(), room, Qt::KeepAspectRatio);
}

}  // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setProperty("templateId", dialog.Template().Id);
    setWindowTitle(ToQt(dialog.Template().Caption));
    // Template units follow the dialog font, so layouts keep their proportions at any size.
    QFontMetrics metrics(font());
    const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    unitX_ = metrics.horizontalAdvance(alphabet) / 52.0 / 4.0;
    unitY_ = metrics.height() / 8.0;
    const QSize templateSize(static_cast<int>(dialog.Template().Width * unitX_ + 0.5),
                             static_cast<int>(dialog.Template().Height * unitY_ + 0.5));
    if (dialog.Template().Resizable) {
        setMinimumSize(templateSize);
        resize(templateSize);
    } else {
        setFixedSize(templateSize);
    }
    Build();
    RefreshFromRecord();
}

void DialogWindow::Place(QWidget* widget, const ControlTemplate& layout, QSize grown) const {
    int x = static_cast<int>(layout.X * unitX_ + 0.5);
    int y = static_cast<int>(layout.Y * unitY_ + 0.5);
    int width = static_cast<int>(layout.Width * unitX_ + 0.5);
    int height = static_cast<int>(layout.Height * unitY_ + 0.5);
    x += layout.MovesAcross ? grown.width() : 0;
    y += layout.MovesDown ? grown.height() : 0;
    width += layout.GrowsAcross ? grown.width() : 0;
    height += layout.GrowsDown ? grown.height() : 0;
    if (layout.Kind == ControlKind::ComboBox) {
        // The template height of a drop-down list includes its open list; the box itself is
        // one line high.
        height = widget->sizeHint().height();
    }
    widget->setGeometry(x, y, width, height);
}

void DialogWindow::Build() {
    for (ControlState& control : dialog_.Controls()) {
        QWidget* widget = MakeWidget(control);
        widget->setProperty("controlId", control.Template->Id);
        Place(widget, *control.Template, QSize(0, 0));
        ItemListModel* model = nullptr;
        if (auto* view = qobject_cast<QListView*>(widget)) {
            model = static_cast<ItemListModel*>(view->model());
        }
        entries_.push_back(Entry{&control, widget, model});
    }
    AlignLabels();
}

// Template rows put a label's top a little below its field's top, which in Qt's metrics leaves
// the label's text above the field's. A label is centred on the nearest field to its right
// whose middle lies within the label's height, and so its text (all its lines, for a label of
// several) on the field's text. Labels beside buttons, sunken statics or above lists keep
// their place.
void DialogWindow::AlignLabels() {
    for (const Entry& label : entries_) {
        if (!IsLabel(*label.State->Template)) {
            continue;
        }
        const QRect box = label.Widget->geometry();
        const QWidget* field = nullptr;
        for (const Entry& other : entries_) {
            const QRect candidate = other.Widget->geometry();
            const int middle = candidate.top() + candidate.height() / 2;
            if (IsField(*other.State->Template) && candidate.left() > box.left() &&
                middle >= box.top() && middle <= box.bottom() &&
                (field == nullptr || candidate.left() < field->geometry().left())) {
                field = other.Widget;
            }
        }
        if (field == nullptr) {
            continue;
        }
        // At the field's height, the label centres its text with the same rounding as the field
        // does; a taller label (of several lines) is centred on the field as a whole.
        const QRect target = field->geometry();
        const int height = std::max(box.height(), target.height());
        auto* text = static_cast<QLabel*>(label.Widget);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(box.left(), target.top() + (target.height() - height) / 2, box.width(),
                          height);
    }
}

QWidget* DialogWindow::MakeWidget(ControlState& control) {
    const ControlTemplate& layout = *control.Template;
    const int id = layout.Id;
    switch (layout.Kind) {
        case ControlKind::StaticText: {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (layout.Sunken) {
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            }
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(this);
        case ControlKind::PushButton: {
            auto* button = new PushButton(this);
            connect(button, &QPushButton::clicked, this, [this, id] {
                dialog_.UserClick(id);
                AfterAction();
            });
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(this);
            connect(box, &QCheckBox::clicked, this, [this, id] {
                dialog_.UserClick(id);
                AfterAction();
            });
            return box;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                dialog_.UserEditText(id, text.toStdString());
                AfterAction();
            });
            return edit;
        }
        case ControlKind::ListBox: {
            auto* view = new RecordListView(this);
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            // A list made without VSCROLL (one row) shows its item with no scroll bar over it.
            if (layout.VerticalScroll) {
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            } else {
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            }
            view->setModel(new ItemListModel(control, view));
            // A click reports its item also when it was already selected.
            connect(view, &QListView::clicked, this, [this, id](const QModelIndex& index) {
                dialog_.UserSelectItem(id, index.row() + 1);
                AfterAction();
            });
            connect(view, &QListView::doubleClicked, this, [this, id](const QModelIndex& index) {
                dialog_.UserDoubleClickItem(id, index.row() + 1);
                AfterAction();
            });
            view->OnKeyboardChoice = [this, id](int row) {
                dialog_.UserSelectItem(id, row + 1);
                AfterAction();
            };
            if (!control.Menu.empty()) {
                QStringList items;
                for (const MenuItem& item : control.Menu) {
                    items.append(ToQt(item.Text));
                }
                // For tools that drive the window: what the menu will offer.
                view->setProperty("menuItems", items);
                view->setContextMenuPolicy(Qt::CustomContextMenu);
                // A list reports the point in its viewport.
                connect(view, &QWidget::customContextMenuRequested, this,
                        [this, id, view](const QPoint& at) {
                            ShowMenu(id, view->viewport()->mapToGlobal(at));
                        });
                view->OnMenuKey = [this, id](MenuKey key) {
                    const bool taken = dialog_.UserPressMenuKey(id, key);
                    if (taken) {
                        AfterAction();
                    }
                    return taken;
                };
            }
            return view;
        }
        case ControlKind::Drawing: {
            auto* drawing = new DrawingWidget(this);
            drawing->OnTurned = [&control](const Orientation& turn) { control.Turn = turn; };
            return drawing;
        }
        case ControlKind::ComboBox: {
            auto* combo = new RecordComboBox(this);
            connect(combo, &QComboBox::activated, this, [this, id](int index) {
                dialog_.UserSelectItem(id, index + 1);
                AfterAction();
            });
            return combo;
        }
    }
    return new QWidget(this);
}

void DialogWindow::ShowMenu(int controlId, const QPoint& at) {
    const ControlState* control = dialog_.Control(controlId);
    if (control == nullptr || control->Menu.empty()) {
        return;
    }
    QMenu menu(this);
    for (const MenuItem& item : control->Menu) {
        menu.addAction(ToQt(item.Text));
    }
    const QAction* picked = menu.exec(at);
    const auto index = static_cast<std::size_t>(menu.actions().indexOf(picked));
    if (picked != nullptr && index < control->Menu.size()) {
        // By its text, as a person names the item; the callback may change the menu.
        const std::string text = control->Menu[index].Text;
        dialog_.UserPickMenuItem(controlId, text);
        AfterAction();
    }
}

QWidget* DialogWindow::ControlWidget(int controlId) const {
    for (const Entry& entry : entries_) {
        if (entry.State->Template->Id == controlId && controlId != UnnamedControl) {
            return entry.Widget;
        }
    }
    return nullptr;
}

// A window shown again, after a prompt or a nested dialog, shows each list's selected item where
// the person can see it, however far down a long list it is.
void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    for (const Entry& entry : entries_) {
        auto* view = qobject_cast<QListView*>(entry.Widget);
        if (view != nullptr && view->selectionModel()->currentIndex().isValid()) {
            view->scrollTo(view->selectionModel()->currentIndex());
        }
    }
}

// The controls that follow the window's right or bottom edge keep their distance to it.
void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize grown = size() - minimumSize();
    for (const Entry& entry : entries_) {
        const ControlTemplate& layout = *entry.State->Template;
        if (layout.GrowsAcross || layout.GrowsDown || layout.MovesAcross || layout.MovesDown) {
            Place(entry.Widget, layout, grown);
        }
    }
}

void DialogWindow::RefreshFromRecord() {
    if (const auto* icon = dynamic_cast<const QtImage*>(dialog_.WindowIcon.get())) {
        setWindowIcon(icon->Icon());
    }
    for (const Entry& entry : entries_) {
        RefreshControl(entry);
    }
}

void DialogWindow::RefreshControl(const Entry& entry) {
    const ControlState& state = *entry.State;
    QWidget* widget = entry.Widget;
    QSignalBlocker blocker(widget);
    widget->setEnabled(state.Enabled);
    widget->setVisible(state.Visible);
    const QString text = ToQt(state.Text);
    switch (state.Template->Kind) {
        case ControlKind::StaticText:
            static_cast<QLabel*>(widget)->setText(text);
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(widget)->setTitle(text);
            break;
        case ControlKind::PushButton: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(text);
            if (const auto* image = dynamic_cast<const QtImage*>(state.Picture.get())) {
                button->setIcon(image->Icon());
                button->setIconSize(PictureSize(*image, *button));
            } else {
                button->setIcon(QIcon());
            }
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = static_cast<QCheckBox*>(widget);
            box->setText(text);
            box->setChecked(state.Checked);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            if (edit->text() != text) {
                // A paste whose line breaks became blanks keeps its length, and the cursor stays
                // where the person left it.
                const int cursor = edit->cursorPosition();
                const bool sameLength = edit->text().size() == text.size();
                edit->setText(text);
                if (sameLength) {
                    edit->setCursorPosition(cursor);
                }
            }
            break;
        }
        case ControlKind::ListBox: {
            auto* view = static_cast<QListView*>(widget);
            QSignalBlocker selectionBlocker(view->selectionModel());
            entry.Model->Refresh();
            QModelIndex selected = entry.Model->index(state.Selected - 1, 0);
            if (state.Selected >= 1 && selected.isValid()) {
                view->selectionModel()->setCurrentIndex(selected,
                                                        QItemSelectionModel::ClearAndSelect);
            } else {
                view->selectionModel()->clear();
            }
            view->viewport()->update();
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            bool same = combo->count() == state.Items.Count();
            for (int i = 0; same && i < combo->count(); ++i) {
                same = combo->itemText(i) == ToQt(state.Items.Text(i + 1));
            }
            if (!same) {
                combo->clear();
                for (int item = 1; item <= state.Items.Count(); ++item) {
                    combo->addItem(ToQt(state.Items.Text(item)));
                }
            }
            combo->setCurrentIndex(state.Selected - 1);
            break;
        }
        case ControlKind::Drawing:
            static_cast<DrawingWidget*>(widget)->Show(state.Figure, state.Turn);
            static_cast<DrawingWidget*>(widget)->Mark(state.Marked);
            static_cast<DrawingWidget*>(widget)->ShowOverlay(state.Overlay);
            break;
    }
}

void DialogWindow::AfterAction() {
    if (dialog_.ExitCode) {
        done(*dialog_.ExitCode);
        return;
    }
    RefreshFromRecord();
}

void DialogWindow::reject() {
    // Escape and the close box act as a click on id 2, which may be refused.
    if (dialog_.UserClose()) {
        AfterAction();
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

}  // namespace quillon::ui::qt
