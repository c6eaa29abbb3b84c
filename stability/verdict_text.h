#pragma once

#include <string>
#include <vector>

#include "stability/verdict.h"

namespace quillon::stability {

// The verdict's gaps, in English, one line each: every run of elements of zero length
// ("Element 7 has zero length"), then, when mechanisms are left, "M mechanisms: the structure can
// move without straining any bar" and the nodes that move, their runs joined on one line ("Nodes
// 3 to 4, 9 can move in a mechanism").
std::vector<std::string> VerdictGaps(const Verdict& verdict);

// How a judged framework without mechanisms stands: "stable, statically determinate",
// "stable, statically indeterminate to degree S", or "stable under its initial axial forces, ..."
// when the forces stiffen some mechanism.
std::string StableText(const Verdict& verdict);

}  // namespace quillon::stability
