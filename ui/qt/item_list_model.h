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
          revision_(control.ItemsRevision),
          shownRows_(static_cast<int>(control.Items.size())) {}

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Reloads the view when the record's items changed since the last look.
    void Refresh();

  private:
    const ControlState& control_;
    std::uint64_t revision_;
    int shownRows_;
};

}  // namespace quillon::ui::qt
