#pragma once

#include <array>
#include <vector>

#include "stability/framework.h"
#include "ui/drawing.h"

namespace quillon::stability {

// One mechanism drawn, to be laid over the structure's drawing: an arrow from every joint that
// moves to where the mode takes it, and every bar with a moving end dashed between its ends'
// new places. The largest motion is drawn a tenth of the framework's extent long, so a mode shows
// whatever its scale. Only what moves is drawn: a few segments per moving joint and bar.
ui::Drawing MechanismDrawing(const Framework& framework,
                             const std::vector<std::array<double, 3>>& mode);

}  // namespace quillon::stability
