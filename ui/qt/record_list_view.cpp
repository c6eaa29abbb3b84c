#include "ui/qt/record_list_view.h"

#include <algorithm>

namespace quillon::ui::qt {

void RecordListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles) {
    int first = topLeft.row();
    int last = bottomRight.row();
    // A hidden list repaints nothing, and one row costs one rectangle.
    if (isVisible() && first < last) {
        // The rows under the viewport's top and bottom edges; below the last row there is none,
        // and the changed rows then run on to their end.
        const QRect area = viewport()->rect();
        if (const QModelIndex top = indexAt(area.topLeft()); top.isValid()) {
            first = std::max(first, top.row());
        }
        if (const QModelIndex bottom = indexAt(area.bottomLeft()); bottom.isValid()) {
            last = std::min(last, bottom.row());
        }
        if (first > last) {
            return;
        }
    }
    const QModelIndex parent = topLeft.parent();
    QAbstractItemView::dataChanged(model()->index(first, topLeft.column(), parent),
                                   model()->index(last, bottomRight.column(), parent), roles);
}

}  // namespace quillon::ui::qt
