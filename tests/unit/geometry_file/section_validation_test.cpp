/*
 * Checks the geometry writer's section verdicts against problems built from the two shared test
 * problems. ValidateSections returns the five section flags and can rewrite the topology marks of
 * the store it is given. JudgeSections gives the same flags and also reports each missing node or
 * element through an optional callback. The shared verdict rows are run through both functions, so
 * they must agree row by row. The other tests cover which topology section the current input
 * selects, and how a loaded file replaces the marks with the counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geometry_file/section_judgement.h"
#include "geometry_file/writer.h"
#include "section_verdicts.h"
#include "test_problems.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

// Both fixtures are complete, so an all-false SectionErrors is the baseline that every other case
// departs from.
TEST(ValidateSectionsTest, CompleteProblemsHaveNoError) {
    ProblemStore example = ExampleProblem();
    EXPECT_EQ(ValidateSections(example), SectionErrors{});
    ProblemStore frame = FrameProblem();
    EXPECT_EQ(ValidateSections(frame), SectionErrors{});
}

// Both the writer and the judgement it is built on give each row's verdicts.
TEST(ValidateSectionsTest, JudgesEachSectionByItsRule) {
    for (const SectionVerdictCase& c : SectionVerdictCases()) {
        ProblemStore store = c.Problem();
        // The row's name labels a failure, and PrintTo in section_verdicts.cpp names the flags
        // that differ.
        EXPECT_EQ(JudgeSections(store).Errors, c.Errors) << c.Name;
        EXPECT_EQ(ValidateSections(store), c.Errors) << c.Name;
    }
}

TEST(ValidateSectionsTest, OnlyTheTopologyOfTheCurrentInputIsJudged) {
    ProblemStore store = ExampleProblem();
    // Gives every node one way holding {-1, -1}, a way not given; under the example problem's
    // end-nodes input these ways are not judged, so the node section stays clean.
    store.NodeTable.Grow(store.NodeTable.size(), 1, model::NodeRecord{}, model::Way{-1, -1});
    store.General.MaxIncidentElements = 2;
    // Element 1 loses its left end node, so the end-nodes section is in error.
    store.ElementTable[1].LeftNode = -1;
    SectionErrors errors = ValidateSections(store);
    EXPECT_TRUE(errors.ElementTopology);
    EXPECT_FALSE(errors.NodeTopology);

    // Incident-element input makes the ways the topology that is judged: the {-1, -1} ways now
    // fail the node section, and element 1's broken end node no longer counts.
    store.General.TopologyInput = 0;
    errors = ValidateSections(store);
    EXPECT_TRUE(errors.NodeTopology);
    EXPECT_FALSE(errors.ElementTopology);
}

// After a load the whole topology counts as entered; in end-nodes input the end nodes as they
// stand are the truth, even where the ways still name others.
TEST(ValidateSectionsTest, AfterALoadTakesTheMarkAsTheCount) {
    ProblemStore endNodes = ExampleProblem();
    // With a loaded end-nodes file the mark 0 is ignored: validation sets the mark to the element
    // count, 2, and judges both elements from their end nodes.
    endNodes.General.LoadedTopologyInput = 1;
    endNodes.ElementTopologyMark = 0;
    endNodes.General.MaxIncidentElements = 2;
    // These ways, one of them stale, are neither judged nor used to rewrite the end nodes, as the
    // table comparison below confirms.
    endNodes.NodeTable.Grow(endNodes.NodeTable.size(), 1, model::NodeRecord{}, model::Way{0, 0});
    endNodes.NodeTable.Ways(3)[0] = {1, 2};  // stale: says element 1 ends at node 3
    const auto endNodesBefore = endNodes.ElementTable;
    EXPECT_EQ(ValidateSections(endNodes), SectionErrors{});
    EXPECT_EQ(endNodes.ElementTopologyMark, 2);
    EXPECT_EQ(endNodes.ElementTable, endNodesBefore);

    ProblemStore incident = FrameProblem();
    incident.General.LoadedTopologyInput = 1;
    // For a loaded incident-element file the node mark 4 is raised to the node count 10, so nodes
    // 5 to 10 are judged and pass.
    incident.NodeTopologyMark = 4;
    EXPECT_EQ(ValidateSections(incident), SectionErrors{});
    EXPECT_EQ(incident.NodeTopologyMark, 10);

    // Without a load the marks are the dialogs' and stay.
    ProblemStore notLoaded = FrameProblem();
    notLoaded.NodeTopologyMark = 4;
    // Without a load, nodes past mark 4 count as not entered, so the section fails and the mark is
    // left as it was.
    EXPECT_TRUE(ValidateSections(notLoaded).NodeTopology);
    EXPECT_EQ(notLoaded.NodeTopologyMark, 4);
}

// Every node or element of the counts that a section misses is told, those past the mark or the
// table included, beside the verdicts.
TEST(JudgeSectionsTest, TellsEachRecordASectionMisses) {
    // Each case changes a fresh example problem and lists, in order, the (gap, index) pairs the
    // callback must receive, beside the expected flags.
    struct Case {
        std::string Name;
        std::function<void(ProblemStore&)> Change;
        std::vector<std::pair<RecordGap, int>> Gaps;
        SectionErrors Errors;
    };
    const Case cases[] = {
        {"a complete problem", [](ProblemStore&) {}, {}, {}},
        {"node 2 not given and node 3 past the mark",
         [](ProblemStore& store) {
             store.NodeTable[2].Coordinate[1] = model::NotGiven;
             // Mark 2 leaves node 3 out even though its coordinates are there, so both node 2 and
             // node 3 are reported.
             store.CoordinatesMark = 2;
         },
         {{RecordGap::NodeWithoutCoordinates, 2}, {RecordGap::NodeWithoutCoordinates, 3}},
         {.Coordinates = true}},
        {"element 2 naming a node beyond the nodes",
         [](ProblemStore& store) { store.ElementTable[2].RightNode = 4; },
         {{RecordGap::ElementWithoutEndNodes, 2}},
         {.ElementTopology = true}},
        {"a loaded end-nodes file is judged up to the count, whatever its mark",
         [](ProblemStore& store) {
             store.General.LoadedTopologyInput = 1;
             store.ElementTopologyMark = 0;
             // Node 0 is no node; element 2 is still judged despite mark 0, because after a load
             // the count is the limit.
             store.ElementTable[1].LeftNode = 0;
         },
         {{RecordGap::ElementWithoutEndNodes, 1}},
         {.ElementTopology = true}},
        {"elements counted past the element table",
         [](ProblemStore& store) {
             store.General.ElementCount = 4;
             // Raising material 1 to element 4 keeps the materials section clean, so only the
             // missing rows 3 and 4 are reported, and the single group over elements 1 to 2 leaves
             // element data short.
             store.MaterialTable[1].MaxElementIndex = 4;
         },
         {{RecordGap::ElementWithoutEndNodes, 3}, {RecordGap::ElementWithoutEndNodes, 4}},
         {.ElementTopology = true, .ElementData = true}},
        {"by incident elements, node 1 with a way not given",
         [](ProblemStore& store) {
             store.General.TopologyInput = 0;
             store.General.MaxIncidentElements = 2;
             // The example's node table holds no ways, so a table with one way per node is built
             // and the node records are copied into it.
             model::NodeRecordTable withOneWay(store.NodeTable.size(), model::NodeRecord{}, 1);
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withOneWay[i] = store.NodeTable[i];
             }
             // A left element of -1 makes node 1's way not given, so its naming of element 1 as
             // leaving does not count either.
             withOneWay.Ways(1)[0] = {-1, 1};
             store.NodeTable = withOneWay;
             store.NodeTopologyMark = 3;
         },
         // Node 1 is not in the file, and the other ways name no element.
         {{RecordGap::NodeWaysNotGiven, 1},
          {RecordGap::ElementWithoutEndNodes, 1},
          {RecordGap::ElementWithoutEndNodes, 2}},
         {.NodeTopology = true}},
        {"by incident elements, element 2 leaves node 2 and arrives nowhere",
         [](ProblemStore& store) {
             store.General.TopologyInput = 0;
             store.General.MaxIncidentElements = 2;
             model::NodeRecordTable withOneWay(store.NodeTable.size(), model::NodeRecord{}, 1);
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withOneWay[i] = store.NodeTable[i];
             }
             withOneWay.Ways(1)[0] = {0, 1};
             // Element 1 leaves node 1 and arrives at node 2, and element 2 leaves node 2, but no
             // way names element 2 as arriving, so it has no right end node.
             withOneWay.Ways(2)[0] = {1, 2};
             store.NodeTable = withOneWay;
             store.NodeTopologyMark = 3;
         },
         {{RecordGap::ElementWithoutEndNodes, 2}},
         {.NodeTopology = true}},
    };
    for (const Case& c : cases) {
        ProblemStore store = ExampleProblem();
        c.Change(store);
        std::vector<std::pair<RecordGap, int>> told;
        const SectionJudgement judged =
            JudgeSections(store, [&told](RecordGap gap, int i) { told.emplace_back(gap, i); });
        EXPECT_EQ(told, c.Gaps) << c.Name;
        EXPECT_EQ(judged.Errors, c.Errors) << c.Name;
    }
}

}  // namespace
}  // namespace quillon::geometry_file
