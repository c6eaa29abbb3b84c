#pragma once

#include "model/problem_store.h"
#include "ui/drawing.h"

namespace quillon::preview {

// The node as a dot with its number, a pin where every direction in use is fixed or a roller
// along each free direction otherwise, and a spring along each direction with an elastic
// constant.
void AddNodeSymbols(ui::Drawing& picture, int number, const model::NodeRecord& node, int dofCount,
                    const ui::Point& at);

// A ring around something missing.
void AddGapRing(ui::Drawing& picture, const ui::Point& at);

}  // namespace quillon::preview
