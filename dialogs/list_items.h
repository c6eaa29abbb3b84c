#pragma once

#include <span>
#include <vector>

#include "ui/dialog.h"
#include "ui/dialog_toolkit.h"

namespace quillon::dialogs {

// A list whose items read their own numbers 1, 2, ... count, produced when shown.
void ListNumbers(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list, int count);

// The nodes as the items of a processed list, in the order given.
void ListNodes(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list,
               std::span<const int> nodes);

// The nodes 1..nodes that `listed` accepts, in ascending order, as the items of a processed list.
template <class Predicate>
void ListNodesWhere(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list, int nodes,
                    Predicate listed) {
    std::vector<int> chosen;
    for (int node = 1; node <= nodes; ++node) {
        if (listed(node)) {
            chosen.push_back(node);
        }
    }
    ListNodes(toolkit, dialog, list, chosen);
}

// The node numbers a processed list of node numbers holds, in its order.
std::vector<int> ListedNodes(const ui::DialogToolkit& toolkit, const ui::Dialog& dialog, int list);

// Takes the node's item out of a processed list of node numbers; the others stay, in ascending
// order. Costs the listed items, never the nodes of the problem.
void UnlistNode(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list, int node);

// What SAVE left on the items of a processed list that it marks saved or not complete: the
// items up to the last one saved read these marks, so no item keeps a text of its own.
class SavedMarks {
  public:
    int SavedThrough() const { return savedThrough_; }
    bool Incomplete(int item) const {
        return item >= 1 && static_cast<std::size_t>(item) < incomplete_.size() &&
               incomplete_[static_cast<std::size_t>(item)];
    }
    // Items 1..last are saved now; each is then marked incomplete or not.
    void Save(int last);
    void MarkIncomplete(int item) { incomplete_[static_cast<std::size_t>(item)] = true; }

  private:
    int savedThrough_ = 0;
    std::vector<bool> incomplete_;
};

}  // namespace quillon::dialogs
