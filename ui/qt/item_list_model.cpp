/*
 * Serves a list view the items of one control's record without copying them: rowCount and index
 * answer from shownRows_, the count the view was last told of, and data reads a row's text only
 * when asked. Refresh compares the record's revision with the one last seen and turns the changes
 * into a reset, row repaints or an insert at the end.
 */
#include "ui/qt/item_list_model.h"

#include "ui/shown_text.h"

namespace quillon::ui::qt {

// The rows the view was told of; the record may already hold others until the next Refresh.
int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QModelIndex ItemListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column != 0 || row < 0 || row >= shownRows_) {
        return {};
    }
    return createIndex(row, column);
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    // View rows count from zero and record items from one, so row 0 shows item 1.
    return QString::fromStdString(ShownText(control_.Items.Text(index.row() + 1)));
}

void ItemListModel::Refresh() {
    const ItemList& items = control_.Items;
    if (revision_ == items.Revision()) {
        return;
    }
    const ItemChanges changes = items.ChangesSince(revision_);
    revision_ = items.Revision();
    const int rows = items.Count();
    // A shrink cannot be told as row changes here, so it resets the view like a reload.
    if (changes.Reload || rows < shownRows_) {
        beginResetModel();
        shownRows_ = rows;
        endResetModel();
        return;
    }
    // Rows already shown repaint in place, so the person's scroll position stays.
    if (changes.AllTexts && shownRows_ > 0) {
        emit dataChanged(index(0, 0), index(shownRows_ - 1, 0), {Qt::DisplayRole});
    } else if (!changes.AllTexts) {
        for (int item : changes.Items) {
            // Items past shownRows_ are new rows, which the insert below announces.
            if (item <= shownRows_) {
                const QModelIndex row = index(item - 1, 0);
                emit dataChanged(row, row, {Qt::DisplayRole});
            }
        }
    }
    if (rows > shownRows_) {
        beginInsertRows(QModelIndex(), shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    }
}

}  // namespace quillon::ui::qt
