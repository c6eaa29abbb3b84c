#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "dialogs/input_dialog.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

// Copies the first n values of a node's array over another's; true when any of them differed,
// which is what makes a commit a change of the problem.
template <class Value, std::size_t Size>
bool CopyOver(const std::array<Value, Size>& from, std::array<Value, Size>& to, int n) {
    const auto end = from.begin() + n;
    if (std::equal(from.begin(), end, to.begin())) {
        return false;
    }
    std::copy(from.begin(), end, to.begin());
    return true;
}

// What every node dialog works on: its context, the degrees of freedom in use, and the nodes
// both tables hold; nothing beyond them is read or written.
class NodeDialog : protected InputDialog {
  protected:
    explicit NodeDialog(const DialogContext& context)
        : InputDialog(context),
          dofCount_(model::DofCount(store_.General)),
          nodes_(model::EditableNodes(store_)) {}

    const int dofCount_;
    const int nodes_;
};

}  // namespace quillon::dialogs
