/*
 * Decides whether a framework stands from one rank-revealing factorization of its compatibility
 * matrix. With r the rank, the mechanisms are the free directions minus r, and the states of
 * self-stress are the bars plus springs minus r. When mechanisms remain, StiffenMechanisms weighs
 * the initial axial forces. The moving nodes are then read from the mechanisms those forces leave
 * or, without that, from two random null vectors. Decide keeps the free directions, factorization
 * and stiffening together, so JudgeKeepingModes can hand them on while Judge keeps only the
 * verdict.
 */
#include "stability/verdict.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <random>

#include "stability/equilibrium_matrix.h"
#include "stability/prestress.h"
#include "stability/sparse_rank.h"

namespace quillon::stability {
namespace {

// A component of a mechanism counts as motion when it is above this share of the largest one:
// far above the rounding of the back substitution, far below any lever ratio of a real
// structure.
constexpr double MovesAbove = 1e-8;

// Flags the joint of each free direction whose component exceeds MovesAbove times the largest
// absolute component. Flags are only ever set, so calls over several motions accumulate. For the
// motion {1, 1e-9, -0.5} the bar is 1e-8, so the joints of the first and third directions are
// marked. An all-zero motion marks nothing, since no component exceeds zero.
void MarkMoving(const FreeDirections& free, const std::vector<double>& motion,
                std::vector<char>& moving) {
    double largest = 0;
    for (const double component : motion) {
        largest = std::max(largest, std::abs(component));
    }
    for (std::size_t i = 0; i < motion.size(); ++i) {
        if (std::abs(motion[i]) > MovesAbove * largest) {
            moving[static_cast<std::size_t>(free.JointOf[i])] = 1;
        }
    }
}

// Two random combinations of the mechanisms: a direction that moves in some mechanism moves in
// a random combination of them but for chance cancellation, which a second one rules out.
std::vector<std::vector<double>> RandomMechanisms(const SparseRank& rank) {
    // A fixed seed gives the same framework the same moving nodes on every run.
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> magnitude(1.0, 2.0);
    std::vector<std::vector<double>> motions;
    for (int draw = 0; draw < 2; ++draw) {
        std::vector<double> weights(rank.DependentColumns().size());
        for (double& weight : weights) {
            // A random sign and a magnitude in [1, 2) keep every weight away from zero.
            weight = (random() % 2 == 0 ? 1.0 : -1.0) * magnitude(random);
        }
        motions.push_back(rank.NullVector(weights));
    }
    return motions;
}

}  // namespace

// The farthest coordinate over the bars' end joints and the shortest bar set the tolerance.
// Coordinates up to 100 with a shortest bar of 0.5 give 8 * 2^-24 * 100 / 0.5, about 9.5e-5.
// Coordinates up to 1 with bars of length 1 give about 4.8e-7, which is raised to 1e-6.
double RankTolerance(const Framework& framework) {
    double farthest = 0;
    double shortest = INFINITY;
    for (const Bar& bar : framework.Bars) {
        shortest = std::min(shortest, AxisOf(framework, bar).Length);
        for (const int end : {bar.Left, bar.Right}) {
            for (const double coordinate :
                 framework.Joints[static_cast<std::size_t>(end)].Position) {
                farthest = std::max(farthest, std::abs(coordinate));
            }
        }
    }
    const double floatRounding = std::ldexp(1.0, -24);
    return std::max(1e-6, 8 * floatRounding * farthest / shortest);
}

namespace {

// The verdict, and what it was reached with, which shows its mechanisms.
struct Decided {
    Verdict Result;
    FreeDirections Free;
    std::unique_ptr<SparseRank> Rank;
    std::optional<Stiffening> Stiffened;
};

Decided Decide(const Framework& framework) {
    Decided decided;
    Verdict& verdict = decided.Result;
    verdict.ZeroLengthElements = framework.ZeroLengthElements;
    if (framework.Joints.empty() || framework.Bars.empty()) {
        return decided;
    }
    verdict.Judged = true;
    decided.Free = NumberFreeDirections(framework);
    const FreeDirections& free = decided.Free;
    const auto members = static_cast<std::int64_t>(framework.Bars.size() + free.SpringsAt.size());
    // With no free direction there is nothing to factor: the rank is zero, so every bar and spring
    // is a state of self-stress.
    if (free.Count == 0) {
        verdict.SelfStress = members;
        return decided;
    }
    const double tolerance = RankTolerance(framework);
    decided.Rank = std::make_unique<SparseRank>(CompatibilityMatrix(framework, free), tolerance);
    const SparseRank& rank = *decided.Rank;
    // Ten free directions and nine members with rank 8 give two mechanisms and one state of
    // self-stress.
    verdict.Mechanisms = free.Count - rank.Rank();
    verdict.SelfStress = members - rank.Rank();
    if (verdict.Mechanisms == 0) {
        return decided;
    }
    decided.Stiffened = StiffenMechanisms(framework, free, rank, tolerance);
    // The random draws are made only when no stiffening was weighed; otherwise the motions are the
    // basis of mechanisms the forces leave.
    const std::vector<std::vector<double>> drawn =
        decided.Stiffened ? std::vector<std::vector<double>>{} : RandomMechanisms(rank);
    const std::vector<std::vector<double>>& motions =
        decided.Stiffened ? decided.Stiffened->Left : drawn;
    if (decided.Stiffened) {
        verdict.Stiffened = decided.Stiffened->Stiffened;
    }
    std::vector<char> moving(framework.Joints.size(), 0);
    for (const std::vector<double>& motion : motions) {
        MarkMoving(free, motion, moving);
    }
    for (std::size_t j = 0; j < moving.size(); ++j) {
        if (moving[j]) {
            verdict.MovingNodes.push_back(framework.Joints[j].Node);
        }
    }
    return decided;
}

}  // namespace

Verdict Judge(const Framework& framework) {
    return Decide(framework).Result;
}

// The framework is taken by value so that it can be moved into the modes, which are kept only when
// the verdict reports a mechanism.
Judgement JudgeKeepingModes(Framework framework) {
    Decided decided = Decide(framework);
    Judgement judgement{.Result = std::move(decided.Result), .Modes = std::nullopt};
    if (judgement.Result.Reported() > 0) {
        judgement.Modes.emplace(std::move(framework), std::move(decided.Free),
                                std::move(decided.Rank), std::move(decided.Stiffened));
    }
    return judgement;
}

Verdict CheckStability(const model::ProblemStore& store) {
    return Judge(CommittedFramework(store));
}

Judgement CheckStabilityKeepingModes(const model::ProblemStore& store) {
    return JudgeKeepingModes(CommittedFramework(store));
}

}  // namespace quillon::stability
