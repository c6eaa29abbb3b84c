/*
 * Round-trip tests of the drawing export. DrawingText writes a StructureDrawing, ReadDrawing reads
 * that text back, and StructureOf turns the read drawing into a structure whose lines, layers,
 * unit and degrees of freedom must match what was written. WriteDrawingText sends the same text to
 * a sink piece by piece and stops as soon as the sink refuses a piece. InsUnitsOf and LengthUnitOf
 * map unit names and codes in both directions.
 */
#include "exchange/drawing_export.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/drawing_import.h"

namespace quillon::exchange {
namespace {

// Units is the code expected back for the written LengthUnit, and Dof is the number of degrees of
// freedom StructureOf should find.
struct RoundTripCase {
    std::string Name;
    StructureDrawing Written;
    int Dof = 2;
    int Units = 0;
    std::vector<std::string> Layers;  // in order of their first line
};

// Coordinates as a store holds them: floats, most of them with no short decimal form.
double Held(float value) {
    // Widening a float to double keeps its exact binary value, so the exact equality checks after
    // reading back show that the written digits reproduce that value.
    return static_cast<double>(value);
}

std::vector<RoundTripCase> Cases() {
    const DrawingPoint a{0, 0, 0}, b{Held(0.1f), 0, 0}, c{Held(0.1f), Held(2.3f), 0},
        d{-Held(12.7f), Held(1.7e-3f), 0};
    const DrawingPoint p{0, 0, Held(0.3f)}, q{Held(4.1f), 0, Held(-2.9f)},
        r{Held(4.1f), Held(3.3f), 0};
    // Groups 1, 0 and 2 become the layers GROUP_1, NO_GROUP and GROUP_2, in the order their first
    // bar meets them. "m" reads back as code 6 and "in" as 1. Points p and q have a non-zero Z,
    // which gives three degrees of freedom, and "kN" maps to no code.
    return {
        {.Name = "plane, metres",
         .Written = {.Bars = {{a, b, 1}, {b, c, 0}, {c, a, 2}, {a, d, 1}},
                     .Nodes = {{1, a}, {2, b}, {3, c}, {4, d}},
                     .LengthUnit = "m"},
         .Dof = 2,
         .Units = 6,
         .Layers = {"GROUP_1", "NO_GROUP", "GROUP_2"}},
        {.Name = "space, inches",
         .Written = {.Bars = {{p, q, 2}, {q, r, 2}, {r, p, 0}, {p, a, 1}},
                     .Nodes = {{7, p}, {8, q}, {9, r}},
                     .LengthUnit = "in"},
         .Dof = 3,
         .Units = 1,
         .Layers = {"GROUP_2", "NO_GROUP", "GROUP_1"}},
        {.Name = "unit a drawing cannot name",
         .Written = {.Bars = {{a, b, 0}}, .Nodes = {}, .LengthUnit = "kN"},
         .Dof = 2,
         .Units = 0,
         .Layers = {"NO_GROUP"}},
    };
}

TEST(DrawingExport, ReadsBackTheSameBarsOnTheirGroupsLayers) {
    for (const RoundTripCase& tried : Cases()) {
        SCOPED_TRACE(tried.Name);
        const std::optional<Drawing> read = ReadDrawing(DrawingText(tried.Written));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Units, tried.Units);
        EXPECT_EQ(read->Layers, tried.Layers);
        ASSERT_EQ(read->Lines.size(), tried.Written.Bars.size());
        for (std::size_t i = 0; i < read->Lines.size(); ++i) {
            const DrawnBar& bar = tried.Written.Bars[i];
            const DrawingLine& line = read->Lines[i];
            EXPECT_EQ(line.Start, bar.Start) << i;
            EXPECT_EQ(line.End, bar.End) << i;
            const std::string layer =
                bar.Group == 0 ? "NO_GROUP" : "GROUP_" + std::to_string(bar.Group);
            // A line's Layer is an index into the Layers list that was read.
            EXPECT_EQ(read->Layers[static_cast<std::size_t>(line.Layer)], layer) << i;
        }
        // The node numbers are texts: not read as lines.
        EXPECT_EQ(read->NotRead, static_cast<int>(tried.Written.Nodes.size()));

        const DrawnStructure structure = StructureOf(*read);
        EXPECT_EQ(structure.DofPerNode, tried.Dof);
        EXPECT_EQ(structure.Elements.size(), tried.Written.Bars.size());
        EXPECT_EQ(structure.LengthUnit, LengthUnitOf(tried.Units));
    }
}

// A large drawing reaches the sink in pieces, none near the size of the whole, so that it is never
// held whole; a sink that refuses a piece is asked no more, and the write fails.
TEST(DrawingExport, AStructureIsWrittenInPiecesUntilTheSinkRefusesOne) {
    StructureDrawing large;
    // The bars take seven groups, n % 7, from 0 to 6, and every bar also has a node label, which
    // makes the text large enough to need many pieces.
    for (int n = 0; n < 60'000; ++n) {
        const DrawingPoint at{Held(0.1f) * n, Held(2.3f), 0};
        large.Bars.push_back({at, {at[0], 0, 0}, n % 7});
        large.Nodes.push_back({n + 1, at});
    }
    std::vector<std::string> pieces;
    ASSERT_TRUE(WriteDrawingText(large, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    std::string whole;
    for (const std::string& piece : pieces) {
        whole += piece;
    }
    ASSERT_GT(pieces.size(), 2U);
    for (const std::string& piece : pieces) {
        // No single piece reaches a third of the whole text.
        EXPECT_LT(piece.size(), whole.size() / 3);
    }
    const std::optional<Drawing> read = ReadDrawing(whole);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Lines.size(), large.Bars.size());
    EXPECT_EQ(read->Lines.back().Start, large.Bars.back().Start);

    int offered = 0;
    // This sink refuses the very first piece, so it must be called exactly once and the write must
    // report failure.
    EXPECT_FALSE(WriteDrawingText(large, [&offered](std::string_view) {
        ++offered;
        return false;
    }));
    EXPECT_EQ(offered, 1);
}

TEST(DrawingExport, InsUnitsAndLengthUnitsAreOneTable) {
    for (const DrawingUnit& unit : DrawingUnits) {
        // Each name in the table maps to a code that maps back to the same name.
        EXPECT_EQ(LengthUnitOf(InsUnitsOf(unit.Length)), unit.Length);
    }
    EXPECT_EQ(InsUnitsOf(""), 0);
    // Unknown names give 0, and so does "M": the names are compared with their case.
    EXPECT_EQ(InsUnitsOf("M"), 0);
}

}  // namespace
}  // namespace quillon::exchange
