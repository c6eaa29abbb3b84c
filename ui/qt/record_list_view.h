#pragma once

#include <QKeyEvent>
#include <QListView>
#include <functional>

namespace quillon::ui::qt {

// A list view that tells apart a row the person moved to with the keyboard from the current
// row Qt sets by itself, for instance when the list merely gets the focus: only the first is a
// selection by the person.
class RecordListView final : public QListView {
  public:
    using QListView::QListView;

    std::function<void(int row)> OnKeyboardChoice;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QModelIndex before = currentIndex();
        QListView::keyPressEvent(event);
        const QModelIndex after = currentIndex();
        if (after.isValid() && after != before && OnKeyboardChoice) {
            OnKeyboardChoice(after.row());
        }
    }
};

}  // namespace quillon::ui::qt
