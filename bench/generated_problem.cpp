/*
 * Builds a repeatable truss problem in a ProblemStore and writes it out as a geometry file.
 * GeneratedProblem picks a grid width from the node count and lists the element end-node pairs. It
 * then sets the general data, prepares the tables and fills nodes, element ends, the topology
 * mark, groups and materials, in that order. Every varied number comes from Thousandths of a fixed
 * seed, so equal arguments give equal stores. WriteGeneratedProblem validates the sections and
 * writes the text with a fixed time stamp.
 */
#include "bench/generated_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/table_preparation.h"
#include "geometry_file/writer.h"
#include "model/topology_conversion.h"

namespace quillon::bench {
namespace {

constexpr int MaxColumns = 1000;
constexpr int ReachingColumn = 10;  // every tenth column reaches up to the next row
constexpr int SupportSpacing = 100;
constexpr int MaxGroups = 1000;

// Varied digits that stay the same from run to run.
std::uint32_t Scrambled(std::uint32_t n) {
    // Xor-shifts and odd multiplications spread every input bit over the output; equal inputs give
    // equal outputs, and unsigned arithmetic wraps.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}

// Thousandths 0.001 to 0.999 whose last digit is never 0, so that a value of four digits before
// the point is written with all seven.
float Thousandths(std::uint32_t seed) {
    const std::uint32_t s = Scrambled(seed);
    // s % 100 gives the tens (0 to 99) and (s / 100) % 9 + 1 the last digit (1 to 9): for a
    // scrambled s of 12345, this is 10*45 + 1 + 6 = 457, or 0.457.
    return static_cast<float>(10 * (s % 100) + 1 + (s / 100) % 9) / 1000.0f;
}

// Pairs of (left, right) end nodes, in the order the elements are numbered.
std::vector<std::pair<int, int>> GridElements(int nodes, int columns) {
    std::vector<std::pair<int, int>> elements;
    // Room for one element per node plus one in five, matching the horizontal, vertical and
    // diagonal elements of every tenth column.
    elements.reserve(static_cast<std::size_t>(nodes) + static_cast<std::size_t>(nodes) / 5 + 1);
    for (int node = 1; node <= nodes; ++node) {
        // Nodes are numbered row by row from 1. With nodes = 4 and columns = 2, node 1 gives
        // (1,2), (1,3) and (1,4), node 3 gives (3,4), and nodes 2 and 4 end their rows: elements 1
        // to 4 in that order.
        const int column = (node - 1) % columns;
        const bool lastInRow = column + 1 == columns;
        if (!lastInRow && node + 1 <= nodes) {
            elements.emplace_back(node, node + 1);
        }
        if (column % ReachingColumn == 0) {
            // The vertical and the diagonal are each dropped when their upper node lies past the
            // last node, so the top row reaches nowhere.
            if (node + columns <= nodes) {
                elements.emplace_back(node, node + columns);
            }
            if (!lastInRow && node + columns + 1 <= nodes) {
                elements.emplace_back(node, node + columns + 1);
            }
        }
    }
    return elements;
}

void FillNodes(model::ProblemStore& store, int columns) {
    const int nodes = store.General.NodeCount;
    for (int node = 1; node <= nodes; ++node) {
        model::NodeRecord& record = store.NodeTable[node];
        const int row = (node - 1) / columns;
        const int column = (node - 1) % columns;
        // Seeds 3n, 3n+1 and 3n+2 never overlap those of another node, so each coordinate draws
        // its own fraction.
        const auto seed = static_cast<std::uint32_t>(3 * node);
        record.Coordinate = {1000.0f + 2.0f * static_cast<float>(column) + Thousandths(seed),
                             1000.0f + 2.0f * static_cast<float>(row) + Thousandths(seed + 1),
                             1000.0f + Thousandths(seed + 2)};
        // Nodes 1, 101, 201 and so on are restrained; nodes 50, 150 and so on get an elastic
        // support instead.
        if (node % SupportSpacing == 1) {
            record.Restraint = {1, 1, node % 2};
        }
        if (node % SupportSpacing == SupportSpacing / 2) {
            const float stiffness =
                1.0e6f * (1.0f + Thousandths(seed)) + 1000.0f * Thousandths(seed + 1);
            record.ElasticConstant = {stiffness, 0.5f * stiffness, 0.0f};
            record.ElasticSupportFlag = true;
        }
    }
    store.CoordinatesMark = nodes;
}

void FillGroups(model::ProblemStore& store) {
    const int elements = store.General.ElementCount;
    // With fewer elements than MaxGroups each element is its own group; with no elements there is
    // no group.
    const int groups = std::min(MaxGroups, elements);
    for (int k = 1; k <= groups; ++k) {
        model::ElementRecord& row = store.ElementTable[k];
        // Bounds run from floor((k-1)*E/G)+1 to floor(k*E/G), computed in 64 bits so that k*E
        // cannot overflow int. With E = 2500 and G = 1000, group 1 is 1..2 and group 2 is 3..5;
        // consecutive bounds meet and group G ends at E, so every element falls in exactly one
        // group.
        row.GroupFrom = static_cast<int>(static_cast<std::int64_t>(k - 1) * elements / groups) + 1;
        row.GroupTo = static_cast<int>(static_cast<std::int64_t>(k) * elements / groups);
        const auto seed = static_cast<std::uint32_t>(k);
        row.Area = 0.001f + 0.0001f * Thousandths(seed);
        // Every third group starts without axial force.
        row.InitialAxialForce = k % 3 == 0 ? 0.0f : 1000.0f + Thousandths(seed + 7);
    }
    store.ElementGroupCount = groups;
}

void FillMaterials(model::ProblemStore& store) {
    const int elements = store.General.ElementCount;
    for (int m = 1; m <= model::MaterialCount; ++m) {
        model::MaterialRecord& material = store.MaterialTable[m];
        material.MaxElementIndex =
            static_cast<int>(static_cast<std::int64_t>(m) * elements / model::MaterialCount);
        material.MassDensity = 7000.0f + Thousandths(static_cast<std::uint32_t>(m));
        for (std::size_t k = 0; k < model::SlopeCount; ++k) {
            const auto seed = static_cast<std::uint32_t>(100 * m + 10 * static_cast<int>(k));
            // Slope number k+1 divides the moduli and multiplies the stresses.
            const float strain = static_cast<float>(k + 1);
            material.TensionModulus[k] = 2.0e11f * (1.0f + Thousandths(seed)) / strain;
            material.TensionSigma[k] = 2.0e8f * (1.0f + Thousandths(seed + 1)) * strain;
            // Material 1 has tension slopes only.
            if (m >= 2) {
                material.CompressionModulus[k] = 1.9e11f * (1.0f + Thousandths(seed + 2)) / strain;
                material.CompressionSigma[k] = -1.8e8f * (1.0f + Thousandths(seed + 3)) * strain;
            }
        }
    }
    store.MaterialMark = model::MaterialCount;
}

}  // namespace

model::ProblemStore GeneratedProblem(int nodes, TopologyInput topology) {
    // Picks the nearest square grid: 10 nodes give ceil(3.16) = 4 columns. The width is at least 2
    // and at most 1000, which a million nodes reach.
    const int columns = std::clamp(
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nodes)))), 2, MaxColumns);
    const std::vector<std::pair<int, int>> ends = GridElements(nodes, columns);

    model::ProblemStore store;
    model::GeneralData& general = store.General;
    general.ProblemTitle = "Generated truss of " + std::to_string(nodes) + " nodes";
    general.NodeCount = nodes;
    general.ElementCount = static_cast<int>(ends.size());
    general.DofPerNode = 3;
    // The store codes topology input as 0 for incident elements and 1 for end nodes.
    general.TopologyInput = topology == TopologyInput::IncidentElements ? 0 : 1;
    // Three elements leave the nodes of the reaching columns.
    general.MaxIncidentElements = 6;
    store.Units = {"m", "m2", "kN"};
    // Tables are prepared once the counts are set and before any fill; the fills below write them
    // by 1-based index up to those counts.
    app::PrepareNodeTables(store);
    app::PrepareElementTables(store);

    FillNodes(store, columns);
    for (int e = 1; e <= general.ElementCount; ++e) {
        const auto& [left, right] = ends[static_cast<std::size_t>(e - 1)];
        store.ElementTable[e].LeftNode = left;
        store.ElementTable[e].RightNode = right;
    }
    // The ways are derived from the end nodes just written, so this step must follow the element
    // loop.
    if (topology == TopologyInput::IncidentElements) {
        model::DeriveWays(store);
        store.NodeTopologyMark = nodes;
    } else {
        store.ElementTopologyMark = general.ElementCount;
    }
    FillGroups(store);
    FillMaterials(store);
    return store;
}

bool WriteGeneratedProblem(model::ProblemStore& store, const std::filesystem::path& path) {
    // The file name is set first, so that validation and the written text both see the path being
    // written to.
    store.General.GeometryFileName = path.string();
    const geometry_file::SectionErrors errors = geometry_file::ValidateSections(store);
    // A fixed time stamp keeps the written text identical from run to run.
    const geometry_file::WrittenAt time{12, 12, 2026, 12, 0, 0};
    return geometry_file::ReplaceFileContent(
        path,
        geometry_file::GeometryFileText(store, errors, geometry_file::Language::English, time));
}

}  // namespace quillon::bench
