/*
 * Tests JudgeKeepingModes, which gives a displacement mode per joint for each reported mechanism.
 * The first test takes several plane frameworks and checks that every mode is non-zero, strains no
 * bar (by LargestStrain over AxisOf) and leaves held and out-of-plane directions at 0. It also
 * runs Gram-Schmidt to check that the modes are independent. The other tests check the shape of
 * the square's sway and that no modes come back where nothing is reported.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "frameworks.h"
#include "stability/equilibrium_matrix.h"
#include "stability/verdict.h"

namespace quillon::stability {
namespace {

using test::FrameworkBuilder;
using Mode = std::vector<std::array<double, 3>>;

// The largest absolute component over all joints and directions; 0 for a mode that moves nothing.
double Largest(const Mode& mode) {
    double largest = 0;
    for (const auto& joint : mode) {
        for (const double component : joint) {
            largest = std::max(largest, std::abs(component));
        }
    }
    return largest;
}

// The largest elongation of a bar under the mode, against its largest component: A'x.
double LargestStrain(const Framework& framework, const Mode& mode) {
    // Dividing by Largest makes the measure independent of how the mode is scaled, so 1e-9 is a
    // relative bound.
    double largest = 0;
    for (const Bar& bar : framework.Bars) {
        const BarAxis axis = AxisOf(framework, bar);
        double elongation = 0;
        for (std::size_t d = 0; d < 3; ++d) {
            elongation += axis.Unit[d] * (mode[static_cast<std::size_t>(bar.Right)][d] -
                                          mode[static_cast<std::size_t>(bar.Left)][d]);
        }
        largest = std::max(largest, std::abs(elongation));
    }
    return largest / Largest(mode);
}

// Modes is the number of mechanisms expected to be reported, and so the number of modes.
struct Case {
    std::string Name;
    Framework Built;
    std::int64_t Modes;
};

// Every reported mechanism has a mode: non-zero, straining no bar, held directions still, and
// the modes independent of one another (a rank as large as their count).
TEST(MechanismModes, GiveEachReportedMechanismAsAMotionThatStrainsNoBar) {
    // Both ends are pinned and the middle node is free, with the same axial force in both bars.
    const auto line = [](double force) {
        return FrameworkBuilder(2)
            .Joint({0, 0}, "xy")
            .Joint({1, 0})
            .Joint({2, 0}, "xy")
            .Bar(1, 2, force)
            .Bar(2, 3, force)
            .Built();
    };
    // The triangle shows three rigid-body motions. Compression and zero force both leave the
    // line's mechanism reported; tension is left out because it reports none.
    const std::vector<Case> cases = {
        {"square without a diagonal", test::Square(0), 1},
        {"unsupported triangle", test::UnsupportedTriangle(), 3},
        {"line in compression", line(-5), 1},
        {"line without force", line(0), 1},
    };
    for (const Case& c : cases) {
        const Judgement judgement = JudgeKeepingModes(c.Built);
        ASSERT_TRUE(judgement.Modes.has_value()) << c.Name;
        const MechanismModes& modes = *judgement.Modes;
        ASSERT_EQ(modes.Count(), c.Modes) << c.Name;
        // The count of modes must match Reported, the mechanisms left after stiffening, not the
        // raw mechanism count.
        EXPECT_EQ(modes.Count(), judgement.Result.Reported()) << c.Name;
        std::vector<Mode> all;
        for (std::int64_t k = 0; k < modes.Count(); ++k) {
            const Mode mode = modes.Mode(k);
            ASSERT_EQ(mode.size(), c.Built.Joints.size()) << c.Name;
            EXPECT_GT(Largest(mode), 0) << c.Name << " mode " << k;
            EXPECT_LT(LargestStrain(modes.Of(), mode), 1e-9) << c.Name << " mode " << k;
            for (std::size_t j = 0; j < mode.size(); ++j) {
                for (std::size_t d = 0; d < 3; ++d) {
                    // Every case here is a plane framework, so direction 2 must be 0 just like a
                    // held direction.
                    if (c.Built.Joints[j].Restrained[d] || d >= 2) {
                        EXPECT_EQ(mode[j][d], 0) << c.Name << " joint " << j << " direction " << d;
                    }
                }
            }
            all.push_back(mode);
        }
        // Gram-Schmidt on the modes: none is a combination of those before it.
        std::vector<std::vector<double>> kept;
        // Each mode is flattened to 3 values per joint. Its projections on the earlier orthonormal
        // vectors are removed, and a remainder near zero would mean a dependent mode.
        for (const Mode& mode : all) {
            std::vector<double> v;
            for (const auto& joint : mode) {
                v.insert(v.end(), joint.begin(), joint.end());
            }
            for (const std::vector<double>& q : kept) {
                double dot = 0;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    dot += v[i] * q[i];
                }
                for (std::size_t i = 0; i < v.size(); ++i) {
                    v[i] -= dot * q[i];
                }
            }
            double norm = 0;
            for (const double x : v) {
                norm += x * x;
            }
            norm = std::sqrt(norm);
            // The threshold is relative to the mode's own size, like LargestStrain.
            EXPECT_GT(norm, 1e-6 * Largest(mode)) << c.Name;
            for (double& x : v) {
                x /= norm;
            }
            kept.push_back(v);
        }
    }
}

// The square without a diagonal sways: its top nodes move sideways together, the others stay.
TEST(MechanismModes, SwayTheSquareWithoutADiagonalAtItsTop) {
    const Judgement judgement = JudgeKeepingModes(test::Square(0));
    ASSERT_TRUE(judgement.Modes.has_value());
    const Mode mode = judgement.Modes->Mode(0);
    // Joint indexes 2 and 3 are nodes 3 and 4, the top of the square. Node 2 at index 1 is held
    // only in Y, so its X must stay 0 as well.
    const double sway = mode[2][0];
    EXPECT_GT(std::abs(sway), 0);
    EXPECT_NEAR(mode[3][0], sway, 1e-12);
    EXPECT_NEAR(mode[2][1], 0, 1e-12);
    EXPECT_NEAR(mode[3][1], 0, 1e-12);
    EXPECT_NEAR(mode[1][0], 0, 1e-12);
}

// Tension stiffens the line of three nodes, and a structure that stands has nothing to show.
TEST(MechanismModes, AreNoneWhereNoMechanismIsReported) {
    const auto framework = [](double force, const char* middleHeld) {
        return FrameworkBuilder(2)
            .Joint({0, 0}, "xy")
            .Joint({1, 0}, middleHeld)
            .Joint({2, 0}, "xy")
            .Bar(1, 2, force)
            .Bar(2, 3, force)
            .Built();
    };
    // Tension of 5 stiffens the middle node. Holding it in Y leaves only X, which the horizontal
    // bars fix, so neither case has modes.
    EXPECT_FALSE(JudgeKeepingModes(framework(5, "")).Modes.has_value());
    EXPECT_FALSE(JudgeKeepingModes(framework(0, "y")).Modes.has_value());
}

}  // namespace
}  // namespace quillon::stability
