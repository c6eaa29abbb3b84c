#pragma once

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <functional>

#include "ui/dialog.h"

namespace quillon::ui::qt {

// A list view that tells apart a row the person moved to with the keyboard from the current
// row Qt sets by itself, for instance when the list merely gets the focus: only the first is a
// selection by the person. Its rows have one fixed height.
class RecordListView final : public QListView {
  public:
    explicit RecordListView(QWidget* parent) : QListView(parent) { setUniformItemSizes(true); }

    std::function<void(int row)> OnKeyboardChoice;
    // The paste and copy keys, for the list's own menu items; true when an item took the key.
    std::function<bool(MenuKey key)> OnMenuKey;

  protected:
    // A changed text leaves every row where it was, so only the changed rows in view are
    // repainted: QListView would lay out every row again, and Qt works out the rectangle of
    // every changed row, with a style option each, which costs the whole list when all its
    // texts change.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

    // Only the left button picks an item: the right one opens the list's menu, and a row it
    // marked would look selected while the record holds another.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QListView::mousePressEvent(event);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QListView::mouseReleaseEvent(event);
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QListView::mouseDoubleClickEvent(event);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        const MenuKey key = event->matches(QKeySequence::Paste)  ? MenuKey::Paste
                            : event->matches(QKeySequence::Copy) ? MenuKey::Copy
                                                                 : MenuKey::None;
        if (key != MenuKey::None && OnMenuKey && OnMenuKey(key)) {
            event->accept();
            return;
        }
        const QModelIndex before = currentIndex();
        QListView::keyPressEvent(event);
        const QModelIndex after = currentIndex();
        if (after.isValid() && after != before && OnKeyboardChoice) {
            OnKeyboardChoice(after.row());
        }
    }
};

}  // namespace quillon::ui::qt
