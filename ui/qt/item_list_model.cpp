#include "ui/qt/item_list_model.h"

namespace quillon::ui::qt {

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(control_.Items.size());
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount({})) {
        return {};
    }
    return QString::fromStdString(control_.Items[static_cast<std::size_t>(index.row())]);
}

void ItemListModel::Refresh() {
    if (revision_ != control_.ItemsRevision) {
        beginResetModel();
        revision_ = control_.ItemsRevision;
        endResetModel();
    }
}

}  // namespace quillon::ui::qt
