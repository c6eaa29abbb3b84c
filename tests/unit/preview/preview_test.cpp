/*
 * Tests BuildPreview and ListGaps. BuildPreview turns a problem store into a picture of bars,
 * node, support, spring and ring symbols, labels and a legend, plus an ordered list of gaps with
 * an optional place for each; ListGaps must list the same gaps. The stores centre on a five-bar
 * bridge: complete by end nodes, with gaps added, and given by incident elements with stale ends.
 * Helpers render segments, symbols and labels as text, so whole pictures compare as string lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "model/topology_conversion.h"
#include "preview/palette.h"
#include "preview/preview.h"

namespace quillon::preview {
namespace {

using model::ElementRecord;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;
using model::ProblemStore;

// A small bridge given by end nodes: a deck 1-2-3 under a top node 4, pinned at 1, on a roller at
// 3, with a spring under 2; two groups and one material. Complete.
ProblemStore Bridge() {
    ProblemStore store;
    store.General.NodeCount = 4;
    store.General.ElementCount = 5;
    store.General.DofPerNode = 2;
    store.General.TopologyInput = 1;
    store.NodeTable = model::NodeRecordTable(4);
    const float xy[4][2] = {{0, 0}, {4, 0}, {8, 0}, {4, 3}};
    for (int n = 1; n <= 4; ++n) {
        // Z stays NotGiven; with two degrees of freedom the picture draws z as 0, as every
        // expected "x y 0" text shows.
        store.NodeTable[n].Coordinate = {xy[n - 1][0], xy[n - 1][1], model::NotGiven};
    }
    store.NodeTable[1].Restraint = {1, 1, 0};
    store.NodeTable[3].Restraint = {0, 1, 0};
    // Only y has a constant, so node 2 gets a single spring along y.
    store.NodeTable[2].ElasticConstant = {0, 500, 0};
    store.CoordinatesMark = 4;
    // Row g of the element table carries both element g's ends and the range and area of element
    // group g.
    store.ElementTable = OneBasedTable<ElementRecord>(5);
    const int ends[5][2] = {{1, 2}, {2, 3}, {1, 4}, {4, 3}, {2, 4}};
    for (int e = 1; e <= 5; ++e) {
        store.ElementTable[e].LeftNode = ends[e - 1][0];
        store.ElementTable[e].RightNode = ends[e - 1][1];
    }
    store.ElementTopologyMark = 5;
    // Aggregate assignment replaces the whole record, so rows 1 and 2 restate their ends along
    // with group 1's range 1..2 and group 2's range 3..5.
    store.ElementTable[1] = {
        .LeftNode = 1, .RightNode = 2, .GroupFrom = 1, .GroupTo = 2, .Area = 0.005f};
    store.ElementTable[2] = {
        .LeftNode = 2, .RightNode = 3, .GroupFrom = 3, .GroupTo = 5, .Area = 0.004f};
    store.ElementGroupCount = 2;
    store.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    // Only material 1 is filled; its maximum element index 5 covers every element.
    store.MaterialTable[1].MaxElementIndex = 5;
    store.MaterialMark = 1;
    // The first text feeds the corner note "Lengths in m", and the second is the unit after each
    // legend area.
    store.Units = {"m", "m2", "kN"};
    return store;
}

std::string PointText(const ui::Point& p) {
    std::ostringstream text;
    // Default stream formatting prints 4.0f as "4", so points read like "4 3 0".
    text << p.X << ' ' << p.Y << ' ' << p.Z;
    return text.str();
}

std::string SegmentText(const ui::Segment& s) {
    return PointText(s.From) + " - " + PointText(s.To) +
           (s.Style == ui::LineStyle::Dashed ? " dashed" : "");
}

std::vector<std::string> Segments(const ui::Drawing& picture) {
    std::vector<std::string> texts;
    for (const ui::Segment& s : picture.Segments) {
        texts.push_back(SegmentText(s));
    }
    return texts;
}

std::vector<std::string> SymbolsOf(const ui::Drawing& picture, ui::SymbolKind kind) {
    std::vector<std::string> texts;
    for (const ui::Symbol& s : picture.Symbols) {
        if (s.Kind == kind) {
            texts.push_back(PointText(s.At) +
                            (s.Direction == ui::Point{} ? "" : " along " + PointText(s.Direction)));
        }
    }
    return texts;
}

std::vector<std::string> LabelsOf(const ui::Drawing& picture) {
    std::vector<std::string> texts;
    for (const ui::Label& label : picture.Labels) {
        texts.push_back(label.Text + " at " + PointText(label.At) +
                        (label.Detail ? "" : " always"));
    }
    return texts;
}

// Bars in element order, each from its left end to its right end.
const std::vector<std::string> BridgeBars = {"0 0 0 - 4 0 0", "4 0 0 - 8 0 0", "0 0 0 - 4 3 0",
                                             "4 3 0 - 8 0 0", "4 0 0 - 4 3 0"};

TEST(BuildPreview, ACompleteBridgeGivesItsBarsSupportsSpringsAndLabelsAndNoGap) {
    const Preview preview = BuildPreview(Bridge());
    const ui::Drawing& picture = preview.Picture;
    EXPECT_TRUE(preview.Gaps.empty());
    EXPECT_FALSE(picture.ThreeDimensional);
    EXPECT_EQ(Segments(picture), BridgeBars);
    // Elements 1 and 2 are group 1 and elements 3 to 5 are group 2, each group taking the next
    // palette colour.
    const std::vector<ui::Colour> inks = {GroupPalette[0], GroupPalette[0], GroupPalette[1],
                                          GroupPalette[1], GroupPalette[1]};
    for (std::size_t i = 0; i < inks.size(); ++i) {
        EXPECT_EQ(picture.Segments[i].Ink, inks[i]) << "bar " << i + 1;
    }
    using enum ui::SymbolKind;
    EXPECT_EQ(SymbolsOf(picture, Node),
              (std::vector<std::string>{"0 0 0", "4 0 0", "8 0 0", "4 3 0"}));
    EXPECT_EQ(SymbolsOf(picture, Pin), (std::vector<std::string>{"0 0 0"}));
    // Node 3 fixes only y, so its roller points along the free x; node 1 fixes both directions and
    // gets a pin instead.
    EXPECT_EQ(SymbolsOf(picture, Roller), (std::vector<std::string>{"8 0 0 along 1 0 0"}));
    EXPECT_EQ(SymbolsOf(picture, Spring), (std::vector<std::string>{"4 0 0 along 0 1 0"}));
    EXPECT_TRUE(SymbolsOf(picture, Gap).empty());
    EXPECT_EQ(LabelsOf(picture),
              (std::vector<std::string>{"1 at 0 0 0", "2 at 4 0 0", "3 at 8 0 0", "4 at 4 3 0"}));
    ASSERT_EQ(picture.Legend.size(), 2u);
    // The area 0.005 prints as "5.E-03", followed by the second unit text.
    EXPECT_EQ(picture.Legend[0].Text, "Elements 1 to 2: area 5.E-03 m2");
    EXPECT_EQ(picture.Legend[0].Ink, GroupPalette[0]);
    EXPECT_EQ(picture.Legend[1].Text, "Elements 3 to 5: area 4.E-03 m2");
    EXPECT_EQ(picture.Legend[1].Ink, GroupPalette[1]);
    EXPECT_EQ(picture.CornerNote, "Lengths in m");
}

// The bridge with node 4 unplaced, element 5 without its right node, elements 2 and 5 in no
// group and the materials reaching element 4 only.
ProblemStore IncompleteBridge() {
    ProblemStore store = Bridge();
    // Losing x alone is enough for node 4 to count as a node without coordinates.
    store.NodeTable[4].Coordinate[0] = model::NotGiven;
    store.ElementTable[5].RightNode = -1;
    // A GroupTo of 0, below GroupFrom 1, leaves row 1 naming element 1 alone, as the legend's
    // "Element 1" shows, so element 2 falls out of every group.
    store.ElementTable[1].GroupTo = 0;
    store.ElementTable[2].GroupTo = 4;
    store.MaterialTable[1].MaxElementIndex = 4;
    return store;
}

TEST(BuildPreview, AnIncompleteProblemListsExactlyItsGapsAndMarksThem) {
    const Preview preview = BuildPreview(IncompleteBridge());
    using enum GapKind;
    // Gaps come table by table, each table's item gaps before its section line. Consecutive
    // elements with one reason join, as 3 to 4 do, while elements 2 and 5 stay apart. Element 5 is
    // reported once, for its missing end, and elements 3 and 4 still count as having both end
    // nodes.
    const std::vector<Gap> expected = {
        {NodeWithoutCoordinates, 4, 4, "Node 4 has no coordinates"},
        {SectionInError, 0, 0,
         "Node&Coordinates section in error: 3 of 4 nodes have complete coordinates"},
        {ElementWithoutEndNodes, 5, 5, "Element 5 has an end node missing or out of range"},
        {ElementNodeWithoutCoordinates, 3, 4,
         "Elements 3 to 4 have an end node without coordinates"},
        {SectionInError, 0, 0,
         "Element&Topology section in error: 4 of 5 elements have both end nodes"},
        {ElementInNoGroup, 2, 2, "Element 2 is in no element group"},
        {ElementInNoGroup, 5, 5, "Element 5 is in no element group"},
        {SectionInError, 0, 0,
         "Element_Data section in error: the element groups add up to 3 elements, not 5"},
        {ElementBeyondMaterials, 5, 5,
         "Element 5 is beyond the largest maximum element index of the materials"},
        {SectionInError, 0, 0,
         "Materials section in error: the largest maximum element index is 4, not 5"},
    };
    // The groups add up to 1 + 2 = 3: row 1 names element 1, and row 2 names elements 3 to 4.
    EXPECT_EQ(preview.Gaps, expected);

    const ui::Drawing& picture = preview.Picture;
    // Element 2 has no group and is drawn dashed; 3 and 4 lead to the unplaced node.
    EXPECT_EQ(Segments(picture),
              (std::vector<std::string>{"0 0 0 - 4 0 0", "4 0 0 - 8 0 0 dashed"}));
    // A dashed bar in no group takes NoGroupInk in place of a palette colour.
    EXPECT_EQ(picture.Segments[1].Ink, NoGroupInk);
    // Rings: the middle of element 2, and the placed ends of elements 3 and 4.
    EXPECT_EQ(SymbolsOf(picture, ui::SymbolKind::Gap),
              (std::vector<std::string>{"6 0 0", "0 0 0", "8 0 0"}));
    // Rings follow element order, not gap order: element 2's middle first, then the placed ends of
    // elements 3 and 4. Node marks appear only at placed nodes.
    EXPECT_EQ(SymbolsOf(picture, ui::SymbolKind::Node),
              (std::vector<std::string>{"0 0 0", "4 0 0", "8 0 0"}));
    ASSERT_EQ(picture.Legend.size(), 3u);
    EXPECT_EQ(picture.Legend[0].Text, "Element 1: area 5.E-03 m2");
    EXPECT_EQ(picture.Legend[2].Text, "In no element group (dashed)");
}

TEST(BuildPreview, ListsTheLinesTheLoadPassedOverFirstJoiningRunsOfOneReason) {
    const geometry_file::PassedOverLine passedOver[] = {
        {17, "coordinates with a value that is not a valid number"},
        {24, "restraint of a node beyond the nodes"},
        {25, "restraint of a node beyond the nodes"},
        {26, "restraint of a node beyond the nodes"},
        {27, "elastic support of a node beyond the nodes"},
        {29, "elastic support of a node beyond the nodes"},
    };
    const Preview preview = BuildPreview(Bridge(), passedOver);
    using enum GapKind;
    const std::vector<Gap> expected = {
        {LinePassedOver, 17, 17,
         "Line 17 of the loaded file passed over: coordinates with a value that is not a valid "
         "number"},
        {LinePassedOver, 24, 26,
         "Lines 24 to 26 of the loaded file passed over: restraint of a node beyond the nodes"},
        {LinePassedOver, 27, 27,
         "Line 27 of the loaded file passed over: elastic support of a node beyond the nodes"},
        {LinePassedOver, 29, 29,
         "Line 29 of the loaded file passed over: elastic support of a node beyond the nodes"},
    };
    EXPECT_EQ(preview.Gaps, expected);
    // Before the gaps of the tables, and the picture as without them.
    const Preview incomplete = BuildPreview(IncompleteBridge(), std::span(passedOver, 1));
    // The ten table gaps plus the single line gap, with the line gap first.
    ASSERT_EQ(incomplete.Gaps.size(), 11u);
    EXPECT_EQ(incomplete.Gaps[0].Kind, LinePassedOver);
    EXPECT_EQ(incomplete.Gaps[1].Text, "Node 4 has no coordinates");
    EXPECT_EQ(Segments(incomplete.Picture), Segments(BuildPreview(IncompleteBridge()).Picture));
}

// The bridge given by incident elements, its element table holding stale end nodes.
ProblemStore IncidentBridge() {
    ProblemStore store = Bridge();
    // Ways derived from the bridge's ends give node 2 the ways (1, 2) and (0, 5). Every end is
    // then set to node 3, so any bar drawn from the element table would show up as wrong.
    model::DeriveWays(store);
    // With TopologyInput 0, the tests below expect bars from the ways, not from the stored ends.
    store.General.TopologyInput = 0;
    store.NodeTopologyMark = 4;
    for (ElementRecord& element : store.ElementTable) {
        element.LeftNode = 3;
        element.RightNode = 3;
    }
    return store;
}

TEST(BuildPreview, IncidentElementsGiveTheSameBarsAsEndNodesAndChangeNothing) {
    const ProblemStore store = IncidentBridge();
    const ProblemStore before = store;
    const Preview preview = BuildPreview(store);
    // The bars match the end-node bridge although every stored end is 3, and the store is
    // unchanged afterwards, so the ends are taken from the ways without being written back.
    EXPECT_EQ(Segments(preview.Picture), BridgeBars);
    EXPECT_TRUE(preview.Gaps.empty());
    EXPECT_EQ(store.NodeTable, before.NodeTable);
    EXPECT_EQ(store.ElementTable, before.ElementTable);
    EXPECT_EQ(store.NodeTopologyMark, before.NodeTopologyMark);
    EXPECT_EQ(store.ElementTopologyMark, before.ElementTopologyMark);
}

TEST(BuildPreview, ByIncidentElementsBarsComeFromTheWaysTheFileHolds) {
    using enum GapKind;
    struct Case {
        std::string Name;
        std::function<void(ProblemStore&)> Change;
        std::vector<std::string> Bars;
        std::vector<Gap> Gaps;
    };
    // Node 2 has the ways (1, 2) and (0, 5): element 1 arrives, 2 and 5 leave.
    const Case cases[] = {
        {"element 5 named on one side only",
         [](ProblemStore& store) { store.NodeTable.Ways(2)[1].RightElement = 0; },
         {BridgeBars.begin(), BridgeBars.begin() + 4},
         {{ElementWithoutEndNodes, 5, 5, "Element 5 has an end node missing or out of range"},
          {SectionInError, 0, 0,
           "Node&Topology section in error: 4 of 4 nodes have all their incident elements, 4 of "
           "5 elements have both end nodes"}}},
        {"element 5 leaving node 2 in a way beyond a lowered maximum",
         [](ProblemStore& store) {
             // Way 2 is emptied and the table widened to three ways per node, with element 5 moved
             // to way 3. MaxIncidentElements is still 4, so only two ways count, and element 5
             // loses its left end again.
             store.NodeTable.Ways(2)[1] = {0, 0};
             store.NodeTable.Grow(4, 3, NodeRecord{}, model::Way{0, 0});
             store.NodeTable.Ways(2)[2] = {0, 5};
         },
         {BridgeBars.begin(), BridgeBars.begin() + 4},
         {{ElementWithoutEndNodes, 5, 5, "Element 5 has an end node missing or out of range"},
          {SectionInError, 0, 0,
           "Node&Topology section in error: 4 of 4 nodes have all their incident elements, 4 of "
           "5 elements have both end nodes"}}},
        {"node 2 with a way not given is left out of the file, and so are its ends",
         [](ProblemStore& store) { store.NodeTable.Ways(2)[1].LeftElement = -1; },
         {BridgeBars[2], BridgeBars[3]},
         {{NodeWaysNotGiven, 2, 2, "Node 2 has incident elements missing or out of range"},
          {ElementWithoutEndNodes, 1, 2,
           "Elements 1 to 2 have an end node missing or out of range"},
          {ElementWithoutEndNodes, 5, 5, "Element 5 has an end node missing or out of range"},
          {SectionInError, 0, 0,
           "Node&Topology section in error: 3 of 4 nodes have all their incident elements, 2 of "
           "5 elements have both end nodes"}}},
    };
    for (const Case& c : cases) {
        ProblemStore store = IncidentBridge();
        // Each case starts from a fresh store and first confirms that node 2 holds the ways the
        // cases assume.
        const std::span<const model::Way> ways = store.NodeTable.Ways(2);
        ASSERT_EQ(std::vector<model::Way>(ways.begin(), ways.end()),
                  (std::vector<model::Way>{{1, 2}, {0, 5}}));
        c.Change(store);
        const Preview preview = BuildPreview(store);
        // A side of 0 counts as given, so in the first two cases all four nodes stay complete. A
        // side of -1 makes the whole node not given, so node 2 ends none of elements 1, 2 and 5,
        // and only bars 3 and 4 remain.
        EXPECT_EQ(Segments(preview.Picture), c.Bars) << c.Name;
        EXPECT_EQ(preview.Gaps, c.Gaps) << c.Name;
    }
}

TEST(BuildPreview, EachGapHasThePlaceItIsRingedAtWhereItHasOne) {
    const geometry_file::PassedOverLine passedOver[] = {{7, "not a number"}};
    struct Case {
        std::string Name;
        std::function<Preview()> Build;
        std::vector<std::string> Places;  // "" for none
    };
    const Case cases[] = {
        {"nodes without coordinates, sections and elements without ends have none; a run of "
         "elements short of a node is placed at the first one's end that has coordinates, an "
         "element in no group at its middle",
         [] { return BuildPreview(IncompleteBridge()); },
         {"", "", "", "0 0 0", "", "6 0 0", "", "", "", ""}},
        {"a node whose ways are not given, at the node",
         [] {
             ProblemStore store = IncidentBridge();
             // This gap is placed at node 2 itself, 4 0 0.
             store.NodeTable.Ways(2)[1].LeftElement = -1;
             return BuildPreview(store);
         },
         {"4 0 0", "", "", ""}},
        {"lines passed over have none; a run beyond the materials is placed at its first",
         [&passedOver] {
             ProblemStore store = Bridge();
             // A material maximum of 1 puts elements 2 to 5 beyond the materials as one run,
             // placed at element 2's middle: (4 + 8) / 2 = 6.
             store.MaterialTable[1].MaxElementIndex = 1;
             return BuildPreview(store, passedOver);
         },
         {"", "6 0 0", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Preview preview = c.Build();
        // GapPlaces runs parallel to Gaps, with one optional place for each gap.
        ASSERT_EQ(preview.GapPlaces.size(), preview.Gaps.size());
        std::vector<std::string> places;
        const std::vector<std::string> rings = SymbolsOf(preview.Picture, ui::SymbolKind::Gap);
        for (const std::optional<ui::Point>& place : preview.GapPlaces) {
            places.push_back(place ? PointText(*place) : "");
            if (place) {
                // Every place must carry a ring; a ring without a gap place, like element 4's end
                // at 8 0 0, is allowed.
                EXPECT_NE(std::find(rings.begin(), rings.end(), PointText(*place)), rings.end())
                    << "a ring at " << PointText(*place);
            }
        }
        EXPECT_EQ(places, c.Places);
    }
}

TEST(BuildPreview, SupportsShowAPinWhenEveryDirectionIsFixedElseARollerPerFreeDirection) {
    struct Case {
        int Dof;
        std::array<int, 3> Restraint;
        std::array<float, 3> Elastic;
        std::vector<std::string> Pins, Rollers, Springs;
    };
    // Only the first DofPerNode directions count, so with 2 a fixed or elastic z is ignored and
    // points print z as 0. A pin needs every counted direction fixed. Rollers appear only when
    // some direction is fixed, one along each free counted direction. Springs appear one per
    // nonzero constant, negative ones included.
    const Case cases[] = {
        {2, {1, 1, 0}, {}, {"1 2 0"}, {}, {}},
        {2, {0, 1, 0}, {}, {}, {"1 2 0 along 1 0 0"}, {}},
        {2, {1, 0, 1}, {}, {}, {"1 2 0 along 0 1 0"}, {}},  // Z is not in use
        {2, {0, 0, 0}, {0, 7, 9}, {}, {}, {"1 2 0 along 0 1 0"}},
        {3, {1, 1, 1}, {}, {"1 2 3"}, {}, {}},
        {3, {0, 0, 1}, {}, {}, {"1 2 3 along 1 0 0", "1 2 3 along 0 1 0"}, {}},
        {3, {0, 0, 0}, {-2, 0, 5}, {}, {}, {"1 2 3 along 1 0 0", "1 2 3 along 0 0 1"}},
    };
    for (const Case& c : cases) {
        ProblemStore store;
        store.General.NodeCount = 1;
        store.General.DofPerNode = c.Dof;
        store.NodeTable = model::NodeRecordTable(1);
        store.NodeTable[1].Coordinate = {1, 2, 3};
        store.NodeTable[1].Restraint = c.Restraint;
        store.NodeTable[1].ElasticConstant = c.Elastic;
        store.CoordinatesMark = 1;
        const ui::Drawing picture = BuildPreview(store).Picture;
        const std::string name = "dof " + std::to_string(c.Dof) + ", restraint " +
                                 std::to_string(c.Restraint[0]) + std::to_string(c.Restraint[1]) +
                                 std::to_string(c.Restraint[2]);
        // ThreeDimensional follows DofPerNode being 3, whatever the coordinates hold.
        EXPECT_EQ(picture.ThreeDimensional, c.Dof == 3) << name;
        EXPECT_EQ(SymbolsOf(picture, ui::SymbolKind::Pin), c.Pins) << name;
        EXPECT_EQ(SymbolsOf(picture, ui::SymbolKind::Roller), c.Rollers) << name;
        EXPECT_EQ(SymbolsOf(picture, ui::SymbolKind::Spring), c.Springs) << name;
    }
}

// Nodes at the given places, with no elements.
ProblemStore NodesAt(const std::vector<std::array<float, 2>>& places) {
    ProblemStore store;
    store.General.NodeCount = static_cast<int>(places.size());
    store.General.DofPerNode = 2;
    store.NodeTable = model::NodeRecordTable(store.General.NodeCount);
    for (int n = 1; n <= store.General.NodeCount; ++n) {
        const auto& [x, y] = places[static_cast<std::size_t>(n - 1)];
        // Z is NotGiven, as in the bridge.
        store.NodeTable[n].Coordinate = {x, y, model::NotGiven};
    }
    store.CoordinatesMark = store.General.NodeCount;
    return store;
}

TEST(BuildPreview, DetailsShowOnceATypicalBarIsLargeEnoughToRead) {
    const struct {
        std::string Name;
        ProblemStore Store;
        double DetailLength;
    } cases[] = {
        {"the median of the bars 4, 4, 5, 5 and 3", Bridge(), 4},
        {"without bars, the spacing of nodes spread evenly: a 4 by 3 box of 4 nodes",
         NodesAt({{0, 0}, {4, 0}, {0, 3}, {4, 3}}), 2.5},
        {"a single node shows its number always", NodesAt({{7, 7}}), 0},
    };
    for (const auto& c : cases) {
        // The bridge's bar lengths sorted are 3, 4, 4, 5, 5, so the median is 4. The box has no
        // bars, and the test expects 2.5 for it. A single node gives 0, which the case name reads
        // as its number always shown.
        EXPECT_DOUBLE_EQ(BuildPreview(c.Store).Picture.DetailLength, c.DetailLength) << c.Name;
    }
}

TEST(BuildPreview, GroupsKeepTheColourOfTheFirstRowNamingThemAndTheLegendStaysShort) {
    ProblemStore store;
    store.General = {.NodeCount = 11, .ElementCount = 10, .DofPerNode = 2, .TopologyInput = 1};
    store.NodeTable = model::NodeRecordTable(11);
    for (int n = 1; n <= 11; ++n) {
        store.NodeTable[n].Coordinate = {static_cast<float>(n), 0, 0};
    }
    store.CoordinatesMark = 11;
    store.ElementTable = OneBasedTable<ElementRecord>(10);
    for (int e = 1; e <= 10; ++e) {
        // Aggregate assignment leaves GroupTo unset, so rows 3 to 10 name elements 1 to 8 singly,
        // all already inside rows 1 and 2.
        store.ElementTable[e] = {.LeftNode = e, .RightNode = e + 1, .GroupFrom = e - 2};
    }
    store.ElementTopologyMark = 10;
    // Rows 1..6 and 4..10 overlap; rows 3 to 10 name single elements already named.
    store.ElementTable[1].GroupFrom = 1;
    store.ElementTable[1].GroupTo = 6;
    store.ElementTable[2].GroupFrom = 4;
    store.ElementTable[2].GroupTo = 10;
    store.ElementGroupCount = 10;
    const ui::Drawing picture = BuildPreview(store).Picture;
    ASSERT_EQ(picture.Segments.size(), 10u);
    // Elements 4 to 6 lie in both row 1 and row 2 but keep row 1's colour; elements 7 to 10 are
    // first named by row 2.
    for (int e = 1; e <= 10; ++e) {
        EXPECT_EQ(picture.Segments[static_cast<std::size_t>(e - 1)].Ink,
                  GroupPalette[e <= 6 ? 0 : 1])
            << "element " << e;
    }
    // Ten groups give one legend line per palette colour and then a single line for the rest. Row
    // 3's line shows its area as "0." with no unit because no units are set, as the corner note
    // also says.
    ASSERT_EQ(picture.Legend.size(), GroupPalette.size() + 1);
    EXPECT_EQ(picture.Legend[2].Text, "Element 1: area 0.");
    EXPECT_EQ(picture.Legend.back().Text, "2 more groups, in the same colours");
    EXPECT_EQ(picture.CornerNote, "Length unit not given");
}

TEST(ListGaps, ListsWhatThePreviewListsForTheBridges) {
    // Complete, incomplete and incident-element bridges: ListGaps must match the preview's list
    // exactly, order included.
    for (const ProblemStore& store : {Bridge(), IncompleteBridge(), IncidentBridge()}) {
        EXPECT_EQ(ListGaps(store), BuildPreview(store).Gaps);
    }
}

}  // namespace
}  // namespace quillon::preview
