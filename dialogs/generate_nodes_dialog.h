#pragma once

#include <functional>
#include <span>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// What the coordinates dialog does with a node that passed ADD's checks.
using AddNodeCoordinates = std::function<void(int node, std::span<const float> coordinates)>;
// The record whose coordinates the coordinates dialog holds for a node (working or committed).
using HeldNodeRecord = std::function<const model::NodeRecord&(int node)>;

// Asks for two nodes that have coordinates (as `held` gives them) and a step, and hands each node
// between them, placed on the line from the first to the second, to `add`. Says under the caption
// how many nodes it gave.
void OpenGenerateNodesDialog(const DialogContext& context, std::string_view caption, int nodes,
                             int dofCount, const HeldNodeRecord& held,
                             const AddNodeCoordinates& add);

}  // namespace quillon::dialogs
