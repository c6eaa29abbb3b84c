/*
 * Builds the two complete problems that the geometry-file tests start from, and reads fixture
 * files as raw bytes. ExampleProblem is a line of three nodes given by end nodes, and its node
 * table holds no ways. FrameProblem is given by incident elements, with two ways per node, three
 * group rows, and materials 1 and 3 with material 2 left undefined. Each call returns a new store
 * that a test may change, and the marks of the sections each problem uses are at their full
 * counts, so both pass validation unchanged.
 */
#include "test_problems.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quillon::geometry_file {

using model::ElementRecord;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;
using model::ProblemStore;

ProblemStore ExampleProblem() {
    ProblemStore store;
    auto& general = store.General;
    general.NodeCount = 3;
    general.ElementCount = 2;
    general.DofPerNode = 2;
    general.TopologyInput = 1;
    general.ProblemTitle = "My Problem";
    general.GeometryFileName = "/home/ana/Dat/example.dat";

    // Built from the count alone, this table holds no ways.
    store.NodeTable = model::NodeRecordTable(3);
    const float x[] = {0.0f, 2.5f, 5.0f};
    for (int i = 1; i <= 3; ++i) {
        // Z stays not given, which two degrees of freedom allow.
        store.NodeTable[i].Coordinate = {x[i - 1], 0.0f, model::NotGiven};
    }
    store.NodeTable[1].Restraint = {1, 1, 0};
    store.NodeTable[3].Restraint = {0, 1, 0};
    store.CoordinatesMark = 3;

    store.ElementTable = OneBasedTable<ElementRecord>(2);
    // Row 1 is the only group row and covers elements 1 to 2; row 2 gives only end nodes and is
    // not read as a group, since the group count is 1.
    store.ElementTable[1] = {
        .LeftNode = 1, .RightNode = 2, .GroupFrom = 1, .GroupTo = 2, .Area = 0.01f};
    store.ElementTable[2] = {.LeftNode = 2, .RightNode = 3};
    store.ElementTopologyMark = 2;
    store.ElementGroupCount = 1;

    store.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    // Material 1 ending at element 2 meets the element count.
    store.MaterialTable[1].MaxElementIndex = 2;
    store.MaterialTable[1].MassDensity = 785;
    store.MaterialTable[1].TensionModulus[0] = 2.1e8f;
    store.MaterialTable[1].TensionSigma[0] = 235;
    store.MaterialMark = 1;

    store.Units = {"m", "m2", "kN"};
    return store;
}

ProblemStore FrameProblem() {
    ProblemStore store;
    auto& general = store.General;
    general.NodeCount = 10;
    general.ElementCount = 12;
    general.DofPerNode = 3;
    general.TopologyInput = 0;
    general.MaxIncidentElements = 4;
    general.ElasticSupportCount = 2;
    general.ProblemTitle = "Frame of ten nodes   ";
    general.GeometryFileName = "frame.dat   ";

    store.NodeTable = model::NodeRecordTable(10, NodeRecord{}, 2);
    for (int i = 1; i <= 10; ++i) {
        NodeRecord& node = store.NodeTable[i];
        // X steps by 1.5 per node, Y is 0 on odd nodes and 2.5 on even ones, and Z is 0 up to node
        // 5 and -0.01 after, so all three coordinates are given.
        node.Coordinate = {1.5f * static_cast<float>(i - 1), i % 2 == 0 ? 2.5f : 0.0f,
                           i <= 5 ? 0.0f : -0.01f};
    }
    store.NodeTable[1].Restraint = {1, 1, 1};
    store.NodeTable[10].Restraint = {0, 0, 1};
    store.NodeTable[4].ElasticConstant = {0, 1.5e8f, 0};
    store.NodeTable[7].ElasticConstant = {210, 0, 7.85f};
    store.CoordinatesMark = 10;

    // Elements 1 to 9 run along the nodes, 10 to 12 brace them two apart.
    const model::Way ways[10][2] = {
        {{0, 1}, {0, 10}}, {{1, 2}, {0, 11}}, {{2, 3}, {10, 12}}, {{3, 4}, {11, 0}},
        {{4, 5}, {12, 0}}, {{5, 6}, {0, 0}},  {{6, 7}, {0, 0}},   {{7, 8}, {0, 0}},
        {{8, 9}, {0, 0}},  {{9, 0}, {0, 0}},
    };
    // Each way is {arriving element, leaving element}, with 0 for none: node 1's {0, 1} and node
    // 2's {1, 2} give element 1 the ends 1 and 2, and brace 10 leaves node 1 and arrives at node
    // 3.
    for (int i = 1; i <= 10; ++i) {
        // Writes exactly the two ways per node that the table was built to hold.
        std::copy(std::begin(ways[i - 1]), std::end(ways[i - 1]), store.NodeTable.Ways(i).begin());
    }
    store.NodeTopologyMark = 10;
    store.WaysPerNode = 2;

    store.ElementTable = OneBasedTable<ElementRecord>(12);
    // Row 1 covers 1 to 9, row 2 only element 10 since its GroupTo is 0, and row 3 covers 11 and
    // 12: twelve elements in all.
    store.ElementTable[1] = {.GroupFrom = 1, .GroupTo = 9, .Area = 0.02f};
    store.ElementTable[2] = {
        .GroupFrom = 10, .GroupTo = 0, .Area = 1.5e-3f, .InitialAxialForce = -3};
    store.ElementTable[3] = {
        .GroupFrom = 11, .GroupTo = 12, .Area = 1.5e-3f, .InitialAxialForce = 12.5f};
    store.ElementGroupCount = 3;

    store.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    MaterialRecord& steel = store.MaterialTable[1];
    steel = {.MaxElementIndex = 9, .MassDensity = 7.85f};
    steel.TensionModulus = {2.1e8f, 1.0e6f, 0, 0, 0};
    steel.TensionSigma = {235, 360, 0, 0, 0};
    // Material 2 is left undefined and is not written.
    MaterialRecord& cable = store.MaterialTable[3];
    // The cable limit of 12 meets the element count.
    cable = {.MaxElementIndex = 12, .MassDensity = 0.05f};
    cable.TensionModulus = {1.6e8f, 0, 0, 0, 0};
    cable.TensionSigma = {1570, 0, 0, 0, 0};
    cable.CompressionModulus = {10, 0, 0, 0, 0};
    cable.CompressionSigma = {-0.5f, 0, 0, 0, 0};
    // Mark 3 spans the undefined material 2, which is not counted.
    store.MaterialMark = 3;

    store.Units = {"m  ", "m2", "kN"};
    return store;
}

std::string FixtureText(const std::string& name) {
    // QUILLON_GEOMETRY_FIXTURES is a directory path defined outside this file.
    const std::string path = std::string(QUILLON_GEOMETRY_FIXTURES) + "/" + name;
    // Binary mode keeps line endings as stored, so the text compares byte for byte.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // An unopened file throws with its path rather than returning an empty text.
        throw std::runtime_error("missing fixture " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace quillon::geometry_file
