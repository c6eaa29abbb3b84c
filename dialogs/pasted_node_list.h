#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "ui/dialog.h"
#include "ui/dialog_toolkit.h"

namespace quillon::dialogs {

// A processed list of node numbers that ADD appends a node to and REMOVE takes one out of,
// leaving the others in ascending order. A paste applies its rows to the working table one by
// one and tells this what each did; the list is then updated once, as the same ADDs and
// REMOVEs in turn would have left it, instead of once per row.
class PastedNodeList {
  public:
    PastedNodeList(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list)
        : toolkit_(toolkit), dialog_(dialog), list_(list) {}

    // A node that was not listed now is.
    void Added(int node) { added_.push_back(node); }
    // A listed node is no longer.
    void Removed() {
        removed_ = true;
        sinceRemoval_ = added_.size();
    }
    // Updates the list; `listed` tells whether a node is listed now.
    void Apply(const std::function<bool(int node)>& listed);

  private:
    const ui::DialogToolkit& toolkit_;
    ui::Dialog& dialog_;
    const int list_;
    std::vector<int> added_;
    std::size_t sinceRemoval_ = 0;
    bool removed_ = false;
};

}  // namespace quillon::dialogs
