#pragma once

#include <QAbstractListModel>

#include "ui/dialog.h"

namespace quillon::ui::qt {

// Reads the items of a list straight from the dialog record, so a list of a million nodes needs
// no copy and opens at once.
class ItemListModel final : public QAbstractListModel {
  public:
    ItemListModel(const ControlState& control, QObject* parent)
        : QAbstractListModel(parent),
          control_(control),
          revision_(control.Items.Revision()),
          shownRows_(control.Items.Count()) {}

    int rowCount(const QModelIndex& parent) const override;
    // The view asks for the index of every row when it lays the rows out, so this one is cheap.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Tells the view what changed in the record's items since the last look: the rows that
    // changed, the rows added at the end, or, only when the items were replaced, everything.
    void Refresh();

  private:
    const ControlState& control_;
    std::uint64_t revision_;
    int shownRows_;
};

}  // namespace quillon::ui::qt
