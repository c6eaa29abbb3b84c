#pragma once

#include <vector>

#include "model/problem_store.h"
#include "ui/drawing.h"

namespace quillon::preview {

// "Elements 1 to 5: area 5.E-03 m2" in its group's colour for each group row the file holds, as
// many as have a colour of their own, the rest counted; then the dashed bars when there are any.
std::vector<ui::LegendEntry> GroupLegend(const model::ProblemStore& store, bool anyInNoGroup);

}  // namespace quillon::preview
