#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// An element's end nodes, nothing when it lacks one; and what the end-nodes dialog does with
// an element and its end nodes that passed ADD's checks.
using ElementEndNodes = std::function<std::optional<std::pair<int, int>>(int element)>;
using AddElementEndNodes = std::function<void(int element, int left, int right)>;

// Asks for a run of elements, how many times to repeat it and by how much to shift element and
// node numbers each time, and hands each element so made to `add`: all of them, or none when
// one would fall out of range. Says under the caption how many it gave.
void OpenGenerateElementsDialog(const DialogContext& context, std::string_view caption,
                                int elements, const ElementEndNodes& endNodes,
                                const AddElementEndNodes& add);

}  // namespace quillon::dialogs
