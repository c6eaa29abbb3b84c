#include "ui/qt/item_list_model.h"

namespace quillon::ui::qt {

// The rows the view was told of; the record may already hold others until the next Refresh.
int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() ||
        index.row() >= static_cast<int>(control_.Items.size())) {
        return {};
    }
    return QString::fromStdString(control_.Items[static_cast<std::size_t>(index.row())]);
}

void ItemListModel::Refresh() {
    if (revision_ == control_.ItemsRevision) {
        return;
    }
    revision_ = control_.ItemsRevision;
    const int rows = static_cast<int>(control_.Items.size());
    if (rows == shownRows_) {
        // Same length: repaint in place, so the person's scroll position stays.
        if (rows > 0) {
            emit dataChanged(index(0, 0), index(rows - 1, 0), {Qt::DisplayRole});
        }
        return;
    }
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
}

}  // namespace quillon::ui::qt
