#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/problem_store.h"
#include "stability/framework.h"
#include "stability/mechanism_modes.h"

namespace quillon::stability {

// Whether the framework stands: its infinitesimal mechanisms m = free directions - r, its states
// of self-stress s = bars + springs - r (r the rank of the equilibrium matrix), the mechanisms
// its initial axial forces stiffen, and the nodes that move in the others.
struct Verdict {
    bool Judged = false;  // false when there are no joints or no bars
    std::vector<int> ZeroLengthElements;
    std::int64_t Mechanisms = 0;
    std::int64_t Stiffened = 0;
    std::int64_t SelfStress = 0;
    std::vector<int> MovingNodes;  // ascending
    std::int64_t Reported() const { return Mechanisms - Stiffened; }
};

// The tolerance on the equilibrium matrix's rank. Its entries are direction cosines, which the
// scale of the coordinates does not change; what the single-precision coordinates leave
// uncertain in a cosine is about 2^-24 times the coordinates' size over the bar's length, so the
// tolerance is 8 times that for the farthest joint and the shortest bar, and no less than 1e-6.
// A joint off the line of its two bars by 1e-3 of their length leaves a norm of about 1.4e-3.
double RankTolerance(const Framework& framework);

// One rank-revealing factorization decides m and s. The moving nodes are read from two random
// combinations of the mechanisms (one back substitution each), or, where initial axial forces
// are weighed (see StiffenMechanisms), from a basis of the mechanisms they leave.
Verdict Judge(const Framework& framework);

// The verdict on the committed tables; changes nothing.
Verdict CheckStability(const model::ProblemStore& store);

// A verdict with the mechanisms it reports, to be shown one by one: none when it reports none.
struct Judgement {
    Verdict Result;
    std::optional<MechanismModes> Modes;
};

// Judge, keeping the framework and the factorization for the mechanisms' modes.
Judgement JudgeKeepingModes(Framework framework);
Judgement CheckStabilityKeepingModes(const model::ProblemStore& store);

}  // namespace quillon::stability
