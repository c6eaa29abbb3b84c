#pragma once

#include <QKeyEvent>
#include <QListView>
#include <functional>

namespace quillon::ui::qt {

// A list view that tells apart a row the person moved to with the keyboard from the current
// row Qt sets by itself, for instance when the list merely gets the focus: only the first is a
// selection by the person. Its rows have one fixed height.
class RecordListView final : public QListView {
  public:
    explicit RecordListView(QWidget* parent) : QListView(parent) { setUniformItemSizes(true); }

    std::function<void(int row)> OnKeyboardChoice;

  protected:
    // A changed text leaves every row where it was, so only the changed rows in view are
    // repainted: QListView would lay out every row again, and Qt works out the rectangle of
    // every changed row, with a style option each, which costs the whole list when all its
    // texts change.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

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
