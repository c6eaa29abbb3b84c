#pragma once

#include <span>
#include <string>
#include <vector>

#include "preview/preview.h"
#include "stability/verdict.h"

namespace quillon::stability {

enum class VerdictGapKind { ZeroLength, Mechanisms, MovingNodes };

struct VerdictGap {
    VerdictGapKind Kind = VerdictGapKind::Mechanisms;
    std::string Text;
};

// The verdict's gaps, in English, one line each: every run of elements of zero length
// ("Element 7 has zero length"), then, when mechanisms are left, "M mechanisms: the structure can
// move without straining any bar" and the nodes that move, their runs joined on one line ("Nodes
// 3 to 4, 9 can move in a mechanism").
std::vector<VerdictGap> VerdictGaps(const Verdict& verdict);

// How a judged framework without mechanisms stands: "stable, statically determinate",
// "stable, statically indeterminate to degree S", or "stable under its initial axial forces, ..."
// when the forces stiffen some mechanism.
std::string StableText(const Verdict& verdict);

// The preview's line on how the structure stands: StableText with a capital ("Stable, statically
// determinate") when the verdict holds for the whole problem: judged, without gaps of its own, and
// with no gap among `gaps` that leaves the framework short of what the tables are meant to hold (a
// node without coordinates, an element without its end nodes, a line the load passed over) or,
// where initial axial forces stiffen it, short of its forces (an element in no group). Empty
// otherwise.
std::string StableLine(const Verdict& verdict, std::span<const preview::Gap> gaps);

}  // namespace quillon::stability
