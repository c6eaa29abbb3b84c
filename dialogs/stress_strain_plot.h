#pragma once

#include "model/problem_store.h"
#include "ui/drawing.h"

namespace quillon::dialogs {

// The stress-strain law of a material drawn from its slopes: slope k rises with its elasticity
// modulus from where slope k-1 ended until the stress reaches its sigma. Tension goes up and to
// the right; compression, where the material has it, down and to the left. Values are taken by
// their size, whichever sign was typed. A slope without modulus or sigma ends its curve, since
// no strain follows from it. Within a side stresses are to scale; the strain axis gives every slope
// at least half an equal share of its length, so that a steep elastic slope is not lost beside a
// flat hardening one, and the smaller of tension and compression is drawn at least a third the size
// of the other. The selected slope (1 to 5; 0 for none) stands out, labelled with its modulus (E)
// and, above a dashed line to the stress axis, its sigma (S).
ui::Drawing StressStrainPlot(const model::MaterialRecord& material, bool compression,
                             int selectedSlope);

}  // namespace quillon::dialogs
