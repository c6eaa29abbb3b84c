#pragma once

#include <cstddef>

#include "model/problem_store.h"
#include "ui/drawing.h"

namespace quillon::preview {

// The node as a dot with its number, a pin where every direction in use is fixed or a roller
// along each free direction otherwise, and a spring along each direction with an elastic
// constant.
void AddNodeSymbols(ui::Drawing& picture, int number, const model::NodeRecord& node, int dofCount,
                    const ui::Point& at);

// No fewer than the symbols AddNodeSymbols adds for the node: the dot, a pin or a roller per
// direction, a spring per elastic constant.
std::size_t SymbolsAtMost(const model::NodeRecord& node, int dofCount);

// A ring around something missing.
void AddGapRing(ui::Drawing& picture, const ui::Point& at);

}  // namespace quillon::preview
