/*
 * Tests the drawing import. Drawing texts built with the test helpers (Line, Insert, Block and
 * others) are read by ReadDrawing and turned by StructureOf into nodes, elements and layer ranges.
 * Described flattens a structure into one line, so each case is checked against a single expected
 * string. Further tests trace how points merge within a tolerance derived from the drawing's
 * extent, how blocks expand, and which texts are refused outright.
 */
#include "exchange/drawing_import.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "tests/unit/exchange/drawing_texts.h"

namespace quillon::exchange {
namespace {

using namespace test;

std::string Number(double value) {
    // Rounded to micro-units, so that turned blocks compare without their last bits; far from the
    // origin as it is.
    const double rounded = std::abs(value) < 1e6 ? std::round(value * 1e6) / 1e6 : value;
    std::array<char, 32> text{};
    // Comparing with 0 is true for -0.0 as well, so a negative zero prints as "0". to_chars writes
    // the shortest form that reads back to the same double.
    const auto written = std::to_chars(text.begin(), text.end(), rounded == 0 ? 0 : rounded);
    return std::string(text.begin(), written.ptr);
}

// The structure as the cases write it: nodes, elements, layer ranges, then what was dropped or
// not read, the degrees of freedom and the unit.
std::string Described(const DrawnStructure& s) {
    std::string text = "nodes";
    for (const DrawingPoint& p : s.Nodes) {
        text += " (" + Number(p[0]) + "," + Number(p[1]) + "," + Number(p[2]) + ")";
    }
    text += "; elements";
    for (const auto& [start, end] : s.Elements) {
        text += " " + std::to_string(start) + "-" + std::to_string(end);
    }
    text += "; layers";
    for (const LayerRange& layer : s.Layers) {
        text +=
            " " + layer.Name + ":" + std::to_string(layer.First) + "-" + std::to_string(layer.Last);
    }
    // The counts follow in a fixed order: zero-length lines, duplicates, items not read, then the
    // degrees of freedom and the unit in quotes.
    return text + "; zero " + std::to_string(s.ZeroLength) + ", duplicate " +
           std::to_string(s.Duplicates) + ", not read " + std::to_string(s.NotRead) + "; dof " +
           std::to_string(s.DofPerNode) + "; unit '" + s.LengthUnit + "'";
}

struct Case {
    const char* Name;
    std::string Text;
    std::string Expected;
};

TEST(DrawingImport, LinesBecomeNodesAndElements) {
    // In the block case, insert A (scale 2, turned 90 degrees, at 10,0) takes (1,0)-(1,1) to
    // (2,0)-(2,2), turns it to (0,2)-(-2,2) and moves it to (10,2)-(8,2). Elements are then
    // grouped by layer: A gets 1-2, K gets 2-3 and 5-6, and B gets 4-5. In the zero and duplicate
    // case, (2,2)-(2,2) has zero length, while the reversed (1,0)-(0,0) and the repeated
    // (0,0)-(1,0) are the two duplicates.
    const Case cases[] = {
        {"lines share their end points",
         DrawingText(Line(0, 0, 4, 0) + Line(4, 0, 4, 3) + Line(0, 0, 4, 3)),
         "nodes (0,0,0) (4,0,0) (4,3,0); elements 1-2 2-3 1-3; layers 0:1-3; zero 0, duplicate 0, "
         "not read 0; dof 2; unit ''"},
        {"a closed light polyline has its closing segment; an open one has none",
         DrawingText(LightPolyline("0,0;2,0;2,2;", 1) + LightPolyline("5,0;6,0;6,1;", 0)),
         "nodes (0,0,0) (2,0,0) (2,2,0) (5,0,0) (6,0,0) (6,1,0); elements 1-2 2-3 3-1 4-5 5-6; "
         "layers 0:1-5; zero 0, duplicate 0, not read 0; dof 2; unit ''"},
        {"a 3-D polyline, closed, gives three degrees of freedom",
         DrawingText(Polyline("0,0,0;1,0,2;1,1,3;", 9)),
         "nodes (0,0,0) (1,0,2) (1,1,3); elements 1-2 2-3 3-1; layers 0:1-3; zero 0, duplicate "
         "0, not read 0; dof 3; unit ''"},
        {"a 2-D polyline", DrawingText(Polyline("0,0,0;3,0,0;", 0)),
         "nodes (0,0,0) (3,0,0); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 0; "
         "dof 2; unit ''"},
        {"a block inserted twice, scaled and turned; its layer-0 line takes the insert's layer",
         DrawingText(Insert("T", 10, 0, 2, 90, "A") + Insert("T", 0, 10, 1, 180, "B"),
                     Block("T", Line(0, 0, 1, 0) + Line(1, 0, 1, 1, "K"))),
         "nodes (10,0,0) (10,2,0) (8,2,0) (0,10,0) (-1,10,0) (-1,9,0); elements 1-2 2-3 5-6 4-5; "
         "layers A:1-1 K:2-3 B:4-4; zero 0, duplicate 0, not read 0; dof 2; unit ''"},
        {"an insert of a block never defined is not read",
         DrawingText(Line(0, 0, 1, 0) + Insert("Missing", 0, 0, 1, 0)),
         "nodes (0,0,0) (1,0,0); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 1; "
         "dof 2; unit ''"},
        {"arcs are counted as not read, also where a block draws them",
         DrawingText(
             Arc(0, 0, 1) + Line(0, 0, 1, 0) + Insert("R", 5, 5, 1, 0) + Insert("R", 9, 9, 1, 0),
             Block("R", Arc(0, 0, 2))),
         "nodes (0,0,0) (1,0,0); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 3; "
         "dof 2; unit ''"},
        {"two layers are numbered layer by layer, in order of their first line",
         DrawingText(Line(0, 0, 1, 0, "Beams") + Line(0, 0, 0, 1, "Columns") +
                     Line(1, 0, 1, 1, "Beams") + Line(0, 1, 1, 1, "Columns")),
         "nodes (0,0,0) (1,0,0) (0,1,0) (1,1,0); elements 1-2 2-4 1-3 3-4; layers Beams:1-2 "
         "Columns:3-4; zero 0, duplicate 0, not read 0; dof 2; unit ''"},
        {"zero-length and duplicate lines, also reversed, are dropped and counted",
         DrawingText(Line(0, 0, 1, 0) + Line(2, 2, 2, 2) + Line(1, 0, 0, 0) + Line(0, 0, 1, 0) +
                     Line(1, 0, 1, 1)),
         "nodes (0,0,0) (1,0,0) (1,1,0); elements 1-2 2-3; layers 0:1-2; zero 1, duplicate 2, "
         "not read 0; dof 2; unit ''"},
        {"a layer whose lines are all dropped holds no range",
         DrawingText(Line(0, 0, 1, 0, "A") + Line(1, 0, 0, 0, "B") + Line(1, 0, 1, 1, "C")),
         "nodes (0,0,0) (1,0,0) (1,1,0); elements 1-2 2-3; layers A:1-1 C:2-2; zero 0, "
         "duplicate 1, not read 0; dof 2; unit ''"},
        {"equal Z values other than 0 give two degrees of freedom",
         DrawingText(Line(0, 0, 1, 0, "0", 5, 5)),
         "nodes (0,0,5) (1,0,5); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 0; "
         "dof 2; unit ''"},
        {"a line beyond what a node may hold is not read, and sets no extent",
         DrawingText(Line(0, 0, 1e300, 0) + Line(0, 0, 1, 0) + Line(1.0000001, 0, 2, 0)),
         "nodes (0,0,0) (1,0,0) (2,0,0); elements 1-2 2-3; layers 0:1-2; zero 0, duplicate 0, "
         "not read 1; dof 2; unit ''"},
        {"a drawing far from the origin merges as one near it",
         DrawingText(Line(1e17, 0, 1e17 + 1024, 0) + Line(1e17 + 1024, 0, 1e17 + 1024, 512)),
         "nodes (1e+17,0,0) (100000000000001024,0,0) (100000000000001024,512,0); "
         "elements 1-2 2-3; layers 0:1-2; zero 0, duplicate 0, not read 0; dof 2; unit ''"},
        {"$INSUNITS 6 is metres", DrawingText(Line(0, 0, 1, 0), "", 6),
         "nodes (0,0,0) (1,0,0); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 0; "
         "dof 2; unit 'm'"},
        {"$INSUNITS 3 (miles) names no unit known", DrawingText(Line(0, 0, 1, 0), "", 3),
         "nodes (0,0,0) (1,0,0); elements 1-2; layers 0:1-1; zero 0, duplicate 0, not read 0; "
         "dof 2; unit ''"},
    };
    // Every case must be read as a drawing before its structure is compared.
    for (const Case& c : cases) {
        const std::optional<Drawing> drawing = ReadDrawing(c.Text);
        ASSERT_TRUE(drawing) << c.Name;
        EXPECT_EQ(Described(StructureOf(*drawing)), c.Expected) << c.Name;
    }
}

// The drawing spans 1000 (its diagonal), so points closer than 1e-3 merge.
TEST(DrawingImport, PointsMergeCloserThanAMillionthOfTheExtent) {
    const struct {
        double Gap;
        int Nodes;
    } cases[] = {{0.0009, 3}, {0.0011, 4}, {0, 3}};
    for (const auto& c : cases) {
        const std::optional<Drawing> drawing =
            ReadDrawing(DrawingText(Line(0, 0, 600, 800) + Line(600 + c.Gap, 800, 0, 800)));
        ASSERT_TRUE(drawing);
        const DrawnStructure structure = StructureOf(*drawing);
        EXPECT_EQ(static_cast<int>(structure.Nodes.size()), c.Nodes) << c.Gap;
        // The node keeps the point met first.
        EXPECT_EQ(structure.Nodes[1][0], 600) << c.Gap;
    }
}

// Merging looks into the neighbouring cells of the grid, so points on either side of a cell's
// edge merge as well.
TEST(DrawingImport, PointsMergeAcrossTheGridsCells) {
    // Each short line spans half a tolerance around `at`, so its two ends merge and the line
    // counts as zero length. `at` is placed at 7 tolerances, just below that, and at a negative
    // position.
    const double tolerance = 1e-6 * 1000;
    for (const double at : {tolerance * 7, tolerance * 7 - 1e-12, -tolerance * 3}) {
        const std::optional<Drawing> drawing = ReadDrawing(
            DrawingText(Line(0, 0, 600, 800) + Line(at - tolerance / 4, 0, at + tolerance / 4, 0) +
                        Line(at + tolerance / 4, 0, 600, 0)));
        ASSERT_TRUE(drawing);
        const DrawnStructure structure = StructureOf(*drawing);
        EXPECT_EQ(structure.ZeroLength, 1) << at;
    }
}

// Two points just closer than the tolerance merge, and two just farther apart do not, wherever
// they lie against the grid's cells, along each axis, in a plane drawing and in space, the second
// point above the first or below it, up to the top of the drawing's box.
TEST(DrawingImport, PointsMergeByDistanceWhereverTheyLieInTheGrid) {
    const double tolerance = 1e-6 * 1000;
    const struct {
        double Gap;
        int ZeroLength;
    } gaps[] = {{0.99 * tolerance, 1}, {1.01 * tolerance, 0}};
    for (const auto& gap : gaps) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const double direction : {1.0, -1.0}) {
                // Across four tolerances, in steps of an eighth of one.
                for (int step = 5; step <= 37; ++step) {
                    // Steps 5 to 37 place the midpoint from 0.625 to 4.625 tolerances, in eighths
                    // of one.
                    const double at = step * tolerance / 8;
                    const double first = at - direction * gap.Gap / 2;
                    const double second = at + direction * gap.Gap / 2;
                    const std::string shortLine =
                        axis == 0   ? Line(first, 100, second, 100)
                        : axis == 1 ? Line(100, first, 100, second)
                                    : Line(100, 100, 100, 100, "0", first, second);
                    const std::optional<Drawing> drawing =
                        ReadDrawing(DrawingText(Line(0, 0, 600, 800) + shortLine));
                    ASSERT_TRUE(drawing);
                    EXPECT_EQ(StructureOf(*drawing).ZeroLength, gap.ZeroLength)
                        << "gap " << gap.Gap << ", axis " << axis << ", from " << first << " to "
                        << second;
                }
            }
        }
    }
}

// A block that inserts itself is drawn once, its own insert not read; blocks that double each
// other thirty times over would draw a thousand million lines, and the drawing is refused.
TEST(DrawingImport, BlocksInsertedInThemselvesOrWithoutEndAreNotExpanded) {
    // A inserts B and B inserts A again. One line of each block is drawn, and the insert that
    // closes the loop counts as not read.
    const std::optional<Drawing> looped = ReadDrawing(DrawingText(
        Insert("A", 0, 0, 1, 0), Block("A", Line(0, 0, 1, 0) + Insert("B", 5, 0, 1, 0)) +
                                     Block("B", Line(0, 0, 0, 1) + Insert("A", 5, 0, 1, 0))));
    ASSERT_TRUE(looped);
    EXPECT_EQ(looped->Lines.size(), 2u);
    EXPECT_EQ(looped->NotRead, 1);

    std::string blocks = Block("B0", Line(0, 0, 1, 0));
    // Each level inserts the one below it twice, so B30 would expand to 2^30 copies of B0's line;
    // ReadDrawing refuses the whole text.
    for (int level = 1; level <= 30; ++level) {
        const std::string inner = "B" + std::to_string(level - 1);
        blocks += Block("B" + std::to_string(level),
                        Insert(inner, 0, 0, 1, 0) + Insert(inner, 0, level, 1, 0));
    }
    EXPECT_FALSE(ReadDrawing(DrawingText(Insert("B30", 0, 0, 1, 0), blocks)));
}

TEST(DrawingImport, TextsThatAreNoDrawingsAreRefused) {
    // An empty text, plain words, a LINE with no drawing around it, and a lone comment group are
    // all refused.
    for (const char* text : {"", "hello world\n", "0\nLINE\n10\n0\n", "999\nonly a comment\n"}) {
        EXPECT_FALSE(ReadDrawing(text)) << text;
    }
    // A well-formed drawing holding only an arc is read, but it gives no elements and one item not
    // read.
    const std::optional<Drawing> empty = ReadDrawing(DrawingText(Arc(0, 0, 1)));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(StructureOf(*empty).Elements.empty());
    EXPECT_EQ(StructureOf(*empty).NotRead, 1);
}

TEST(DrawingImport, LengthUnitsOfInsunits) {
    // Codes 3 and 7, like 0, name no unit and map to an empty text.
    const std::pair<int, const char*> cases[] = {{0, ""},   {1, "in"}, {2, "ft"}, {3, ""},
                                                 {4, "mm"}, {5, "cm"}, {6, "m"},  {7, ""}};
    for (const auto& [units, expected] : cases) {
        EXPECT_EQ(LengthUnitOf(units), expected) << units;
    }
}

}  // namespace
}  // namespace quillon::exchange
