#pragma once

#include "exchange/drawing_export.h"
#include "model/problem_store.h"

namespace quillon::app {

// The committed structure as the preview draws it: a bar for each element whose end nodes both
// have coordinates, in its first group; the number of every node that has coordinates.
exchange::StructureDrawing StructureDrawingOf(const model::ProblemStore& store);

}  // namespace quillon::app
