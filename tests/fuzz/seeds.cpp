#include "seeds.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "checks.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"

namespace quillon::fuzz {

namespace {

using model::ElementRecord;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;

struct Shape {
    int Nodes = 2;
    int Dof = 2;
    bool Incident = false;
    bool Complete = true;
    geometry_file::Language Language = geometry_file::Language::English;
};

// A chain of nodes in a zigzag, each joined to the next: element e runs from node e to e + 1.
// An incomplete one lacks the last node's coordinates and the last element's topology.
model::ProblemStore Chain(const Shape& shape) {
    model::ProblemStore store;
    model::GeneralData& general = store.General;
    const int nodes = shape.Nodes;
    const int elements = nodes - 1;
    general.NodeCount = nodes;
    general.ElementCount = elements;
    general.DofPerNode = shape.Dof;
    general.TopologyInput = shape.Incident ? 0 : 1;
    general.MaxIncidentElements = shape.Incident ? 2 : 0;
    general.ProblemTitle = "Chain of " + std::to_string(nodes) + " nodes";
    general.GeometryFileName = "chain.dat";
    store.Units = {"m", "m2", "kN"};

    store.NodeTable = model::NodeRecordTable(nodes, NodeRecord{}, shape.Incident ? 1 : 0, {});
    for (int i = 1; i <= nodes; ++i) {
        NodeRecord& node = store.NodeTable[i];
        node.Coordinate = {1.25f * static_cast<float>(i), i % 2 == 0 ? 2.5f : 0.0f,
                           shape.Dof == 3 ? -0.125f * static_cast<float>(i) : model::NotGiven};
        if (shape.Incident) {
            store.NodeTable.Ways(i)[0] = {i - 1, i == nodes ? 0 : i};
        }
    }
    store.NodeTable[1].Restraint = {1, 1, 1};
    store.NodeTable[nodes].Restraint = {0, 1, 0};
    store.NodeTable[2].ElasticConstant = {1.5e8f, 0, 7.85f};
    store.CoordinatesMark = shape.Complete ? nodes : nodes - 1;
    store.NodeTopologyMark = shape.Incident ? store.CoordinatesMark : 0;
    store.WaysPerNode = shape.Incident ? 1 : 0;

    store.ElementTable = OneBasedTable<ElementRecord>(elements);
    for (int e = 1; e <= elements; ++e) {
        store.ElementTable[e].LeftNode = e;
        store.ElementTable[e].RightNode = e + 1;
    }
    store.ElementTopologyMark = shape.Incident ? 0 : (shape.Complete ? elements : elements - 1);
    store.ElementTable[1].GroupFrom = 1;
    store.ElementTable[1].GroupTo = elements;
    store.ElementTable[1].Area = 1.5e-3f;
    store.ElementTable[1].InitialAxialForce = -12.5f;
    store.ElementGroupCount = 1;

    store.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    MaterialRecord& steel = store.MaterialTable[1];
    steel = {.MaxElementIndex = elements / 2, .MassDensity = 7.85f};
    steel.TensionModulus = {2.1e8f, 1.0e6f, 5, 1, 0.5f};
    steel.TensionSigma = {235, 360, 400, 410, 415};
    MaterialRecord& cable = store.MaterialTable[2];
    cable = {.MaxElementIndex = elements, .MassDensity = 0.05f};
    cable.TensionModulus = {1.6e8f, 1, 1, 1, 1};
    cable.TensionSigma = {1570, 1600, 1610, 1620, 1630};
    cable.CompressionModulus = {10, 0, 0, 0, 0};
    cable.CompressionSigma = {-0.5f, 0, 0, 0, 0};
    store.MaterialMark = 2;
    return store;
}

// The bytes of the floats, as the number-text target takes them.
std::string FloatBytes(const std::vector<float>& values) {
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
}

// What follows the restraint lines in a file of no elastic supports, up to its coordinates.
constexpr std::string_view UpToCoordinates =
    "Elastic_Supports:None\nBasic_Units:\nm\nm2\nkN\nNode&Coordinates:\n";

// Counts at the reader target's limits, each of its restraint lines over every node, a later
// line freeing what an earlier one fixed: a cost of lines times nodes would take far longer than
// the fuzzers' timeout. A few lines of every later section follow, on the last nodes and
// elements.
std::string RangesOverEveryNode() {
    const std::string nodes = std::to_string(ReaderNodeLimit);
    const std::string elements = std::to_string(ReaderElementLimit);
    std::string text = "Ranges over every node\n" + nodes + " " + elements + " 2 1 0 0\n";
    for (int line = 0; line < 2000; ++line) {
        text += "1 " + nodes + (line % 2 == 0 ? " 1 1\n" : " 0 0\n");
    }
    text += std::string(UpToCoordinates) + nodes + " 1.5 -2.\nElement&Topology:\n" + elements +
            " 1 " + nodes + "\nElement_Data:\n1 " + elements + " 0.1E-01 0.\nMaterials:\n1 " +
            elements + " 7.85\n0.21E+09 235. 0. 0. 0. 0. 0. 0. 0. 0.\n";
    return text;
}

// Counts far beyond the reader target's limits, which must refuse the file before any table
// is made: the largest 32-bit counts, and ten million nodes of five hundred ways each.
std::string HugeCounts(std::string_view counts) {
    return "Huge counts\n" + std::string(counts) + "\n1 2147483647 1 1 1\n" +
           std::string(UpToCoordinates);
}

// The eight floats below x, x and the eight above it, either sign.
std::vector<float> Around(float x) {
    for (int step = 0; step < 8; ++step) {
        x = std::nextafter(x, 0.0f);
    }
    std::vector<float> around;
    for (int step = 0; step <= 16;
         ++step, x = std::nextafter(x, std::numeric_limits<float>::infinity())) {
        around.push_back(x);
        around.push_back(-x);
    }
    return around;
}

}  // namespace

std::vector<Seed> ReaderSeeds() {
    using geometry_file::Language;
    const Shape shapes[] = {
        {4, 2, false, true, Language::English}, {6, 3, true, true, Language::Romanian},
        {8, 2, true, false, Language::English}, {5, 3, false, false, Language::Romanian},
        {60, 3, true, true, Language::English},
    };
    std::vector<Seed> seeds;
    for (const Shape& shape : shapes) {
        model::ProblemStore store = Chain(shape);
        const geometry_file::SectionErrors errors = geometry_file::ValidateSections(store);
        seeds.push_back({"chain" + std::to_string(seeds.size() + 1) + ".dat",
                         geometry_file::GeometryFileText(store, errors, shape.Language, {})});
    }
    seeds.push_back({"ranges_over_every_node.dat", RangesOverEveryNode()});
    seeds.push_back({"largest_counts.dat", HugeCounts("2147483647 2147483647 3 1 2147483647 0")});
    seeds.push_back({"many_ways.dat", HugeCounts("10000000 10000000 3 0 1000 0")});
    return seeds;
}

std::vector<Seed> NumberTextSeeds() {
    using Limits = std::numeric_limits<float>;
    std::vector<Seed> seeds;
    // The floats around each power of ten, where the rounding to seven digits carries into the
    // next decade and the texts switch between the fixed and exponent forms, and around the
    // smallest normal float, whose seven digits fall below it.
    for (int exponent = -45; exponent <= 38; ++exponent) {
        seeds.push_back(
            {"power" + std::to_string(exponent),
             FloatBytes(Around(model::ExactTextToReal("1E" + std::to_string(exponent)).value()))});
    }
    seeds.push_back({"smallest_normal", FloatBytes(Around(Limits::min()))});
    // The ends of the float range and the value that stands for a coordinate not given.
    seeds.push_back({"ends", FloatBytes({Limits::max(), -Limits::max(), Limits::min(),
                                         Limits::denorm_min(), -0.0f, model::NotGiven})});
    return seeds;
}

}  // namespace quillon::fuzz
