#pragma once

#include <functional>
#include <span>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// What the coordinates dialog does with a node that passed ADD's checks.
using AddNodeCoordinates = std::function<void(int node, std::span<const float> coordinates)>;

// Asks for two nodes that have coordinates and a step, and hands each node between them, placed
// on the line from the first to the second, to `add`. Says under the caption how many nodes it
// gave.
void OpenGenerateNodesDialog(const DialogContext& context, std::string_view caption, int nodes,
                             int dofCount, const AddNodeCoordinates& add);

}  // namespace quillon::dialogs
