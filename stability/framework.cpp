/*
 * Builds the stability framework from the committed tables, using FindGaps (with places kept) to
 * learn which nodes have coordinates and each element's ends and first group. Nodes with
 * coordinates become joints in node order, and jointOf maps a node number to its joint index or
 * −1. Elements whose ends are given and have coordinates become bars carrying their group's
 * initial force. An element whose two ends share one position is listed as zero-length instead.
 */
#include "stability/framework.h"

#include <algorithm>
#include <cstddef>

#include "geometry_file/section_judgement.h"
#include "preview/problem_gaps.h"

namespace quillon::stability {
namespace {

// The initial axial force of each group row the file holds, in their order from 1 (index 0 for
// elements in no group).
std::vector<double> GroupForces(const model::ProblemStore& store) {
    // Slot 0 holds 0 for elements in no group; group row g is then read as forces[g].
    std::vector<double> forces{0.0};
    geometry_file::ForEachGroupRow(store, [&forces](int, const model::ElementRecord& row) {
        forces.push_back(row.InitialAxialForce);
    });
    return forces;
}

// X and Y, and Z with three degrees of freedom.
int Dimensions(const model::ProblemStore& store) {
    // Any value other than 3 gives a plane framework.
    return store.General.DofPerNode == 3 ? 3 : 2;
}

Joint JointOf(const model::ProblemStore& store, int node) {
    const model::NodeRecord& record = store.NodeTable[node];
    const int dimensions = Dimensions(store);
    // Every array starts at zero, so in two dimensions Z has position 0, is not restrained and has
    // no spring; AxisOf and the drawing read all three components.
    Joint joint{.Node = node, .Position = {}, .Restrained = {}, .Spring = {}};
    for (int d = 0; d < dimensions; ++d) {
        const auto i = static_cast<std::size_t>(d);
        joint.Position[i] = record.Coordinate[i];
        joint.Restrained[i] = record.Restraint[i] != 0;
        // Spring constants count only when the node's elastic support flag is set.
        joint.Spring[i] = record.ElasticSupportFlag ? record.ElasticConstant[i] : 0.0;
    }
    return joint;
}

}  // namespace

Framework CommittedFramework(const model::ProblemStore& store) {
    Framework framework;
    framework.Dimensions = Dimensions(store);
    const preview::ProblemGaps found = preview::FindGaps(store, preview::Keep::FlagsAndPlaces);
    // Flags are indexed from 1 with slot 0 unused, hence the minus one.
    const int nodes = static_cast<int>(found.NoCoordinates.size()) - 1;
    std::vector<int> jointOf(found.NoCoordinates.size(), -1);
    for (int node = 1; node <= nodes; ++node) {
        if (!preview::Flagged(found.NoCoordinates, node)) {
            jointOf[static_cast<std::size_t>(node)] = static_cast<int>(framework.Joints.size());
            framework.Joints.push_back(JointOf(store, node));
        }
    }
    const std::vector<double> forces = GroupForces(store);
    for (int e = 1; e < static_cast<int>(found.Ends.size()); ++e) {
        const preview::EndNodes& ends = found.Ends[static_cast<std::size_t>(e)];
        // Skipping these guarantees that both jointOf lookups below find a joint rather than −1.
        if (!ends.Given() || preview::Flagged(found.EndWithoutCoordinates, e)) {
            continue;
        }
        const int left = jointOf[static_cast<std::size_t>(ends.Left)];
        const int right = jointOf[static_cast<std::size_t>(ends.Right)];
        // Exactly equal positions would give AxisOf a zero length to divide by.
        if (framework.Joints[static_cast<std::size_t>(left)].Position ==
            framework.Joints[static_cast<std::size_t>(right)].Position) {
            // Elements are visited in ascending order, which keeps ZeroLengthElements ascending.
            framework.ZeroLengthElements.push_back(e);
            continue;
        }
        // A group of 0 reads forces[0], so the bar gets no initial force.
        const int group = found.Groups[static_cast<std::size_t>(e)];
        framework.Bars.push_back({.Element = e,
                                  .Left = left,
                                  .Right = right,
                                  .InitialForce = forces[static_cast<std::size_t>(group)]});
    }
    return framework;
}

}  // namespace quillon::stability
