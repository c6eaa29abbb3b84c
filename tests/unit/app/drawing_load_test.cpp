/*
 * Tests ReadDrawingFile, which turns a drawing file into a new problem store with its nodes,
 * elements, counts, units and tables already prepared. Each test writes a drawing into a scratch
 * folder and reads it back through that one call. A frame on two layers checks the counts and
 * tables it yields. A drawing with height checks three degrees of freedom. Files with no usable
 * line, and paths that are not regular files, must give no store and, where checked, the
 * NotLoadable failure.
 */
#include "app/drawing_load.h"

#include <gtest/gtest.h>

#include "model/unit_derivation.h"
#include "tests/unit/exchange/drawing_texts.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::app {
namespace {

using namespace exchange::test;

// A square frame with one diagonal, in metres, on two layers; an arc beside it.
std::string Frame() {
    // The polyline's four corners give four sides, and the brace joins two of those corners as a
    // fifth element, so 4 nodes and 5 elements are expected. The arc is the one entity counted as
    // not read.
    return DrawingText(
        LightPolyline("0,0;4,0;4,3;0,3;", 1, "Frame") + Arc(9, 9, 1) + Line(0, 0, 4, 3, "Brace"),
        "", 6);
}

TEST(DrawingLoad, ImportsTheDrawingAsANewProblem) {
    const test::ScratchFolder folder;
    const std::filesystem::path drawing = folder / "Frame one.dxf";
    test::Put(drawing, Frame());
    const DrawingLoad load = ReadDrawingFile(drawing);
    ASSERT_TRUE(load.Store);
    const model::ProblemStore& store = *load.Store;
    const model::GeneralData& general = store.General;
    // The title is the drawing's file stem, and the geometry file keeps that stem in the same
    // folder with a .dat extension.
    EXPECT_EQ(general.ProblemTitle, "Frame one");
    EXPECT_EQ(general.GeometryFileName, (folder / "Frame one.dat").string());
    EXPECT_EQ(general.NodeCount, 4);
    EXPECT_EQ(general.ElementCount, 5);
    EXPECT_EQ(general.DofPerNode, 2);
    EXPECT_EQ(general.TopologyInput, 1);
    EXPECT_EQ(general.LoadedTopologyInput, 1);
    EXPECT_EQ(general.InitialTimePoint, 0);
    // Twice the most elements leaving one node: node 1 starts a side and the brace.
    EXPECT_EQ(general.MaxIncidentElements, 4);
    EXPECT_EQ(store.CoordinatesMark, 4);
    EXPECT_EQ(store.ElementTopologyMark, 5);
    EXPECT_TRUE(store.LoadDone);
    EXPECT_FALSE(store.FileLoaded);  // LOAD's to set, as for a Geometry File
    EXPECT_EQ(store.Units.Length, "m");
    EXPECT_EQ(store.Units.Area, "m2");
    EXPECT_EQ(store.Units.Force, "");
    // Comparing with DeriveUnits' own result ties the stress unit to the metre base units read,
    // without fixing what the derivation gives.
    EXPECT_EQ(store.DerivedUnits.Stress, model::DeriveUnits(store.Units).Stress);
    ASSERT_EQ(store.NodeTable.size(), 4);
    EXPECT_EQ(store.NodeTable[3].Coordinate, (std::array<float, 3>{4, 3, 0}));
    ASSERT_EQ(store.ElementTable.size(), 5);
    // Element 4 closes the frame from the last corner back to node 1, and the brace follows as
    // element 5.
    EXPECT_EQ(store.ElementTable[4].LeftNode, 4);
    EXPECT_EQ(store.ElementTable[4].RightNode, 1);
    EXPECT_EQ(store.ElementTable[5].LeftNode, 1);
    EXPECT_EQ(store.ElementTable[5].RightNode, 3);
    EXPECT_EQ(store.MaterialTable.size(), model::MaterialCount);
    EXPECT_EQ(store.NodeWorkTable.size(), 4);
    // The arc is the one entity not read.
    EXPECT_EQ(load.Structure.NotRead, 1);
    // Each layer records the range of element numbers it gave, in drawing order: sides 1 to 4,
    // then the brace.
    EXPECT_EQ(load.Structure.Layers,
              (std::vector<exchange::LayerRange>{{"Frame", 1, 4}, {"Brace", 5, 5}}));
}

TEST(DrawingLoad, ThreeDegreesOfFreedomKeepZ) {
    const test::ScratchFolder folder;
    const std::filesystem::path drawing = folder / "tower.DXF";
    // Node 2 sits at height 7, and the line from it stays apart from node 1, so the Z values are
    // kept as a third coordinate.
    test::Put(drawing, DrawingText(Line(0, 0, 0, 0, "0", 0, 7) + Line(0, 0, 1, 0, "0", 7, 7)));
    const DrawingLoad load = ReadDrawingFile(drawing);
    ASSERT_TRUE(load.Store);
    EXPECT_EQ(load.Store->General.DofPerNode, 3);
    EXPECT_EQ(load.Store->General.GeometryFileName, (folder / "tower.dat").string());
    EXPECT_EQ(load.Store->NodeTable[2].Coordinate, (std::array<float, 3>{0, 0, 7}));
    // This drawing gives no length unit, so none is set.
    EXPECT_EQ(load.Store->Units.Length, "");
}

TEST(DrawingLoad, RefusesWhatHoldsNoLineOrIsNoRegularFile) {
    const test::ScratchFolder folder;
    // Plain text, arcs only, a line whose ends coincide, and an empty file: none of these yields a
    // line to become an element.
    const std::pair<const char*, std::string> files[] = {
        {"text.dxf", "a drawing this is not\n"},
        {"arcs.dxf", DrawingText(Arc(0, 0, 1) + Arc(0, 0, 2))},
        {"points.dxf", DrawingText(Line(1, 1, 1, 1))},
        {"empty.dxf", ""},
    };
    for (const auto& [name, content] : files) {
        test::Put(folder / name, content);
        const DrawingLoad load = ReadDrawingFile(folder / name);
        EXPECT_FALSE(load.Store) << name;
        EXPECT_EQ(load.Failure, LoadFailure::NotLoadable) << name;
    }
    // No store is expected for any path the scratch folder offers that is not a regular file.
    for (const std::filesystem::path& path : folder.NotRegularFiles()) {
        EXPECT_FALSE(ReadDrawingFile(path).Store) << path;
    }
}

}  // namespace
}  // namespace quillon::app
