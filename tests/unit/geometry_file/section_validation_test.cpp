#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geometry_file/section_judgement.h"
#include "geometry_file/writer.h"
#include "test_problems.h"

namespace quillon::geometry_file {
namespace {

using model::ElementRecord;
using model::OneBasedTable;
using model::ProblemStore;

TEST(ValidateSectionsTest, CompleteProblemsHaveNoError) {
    ProblemStore example = ExampleProblem();
    EXPECT_EQ(ValidateSections(example), SectionErrors{});
    ProblemStore frame = FrameProblem();
    EXPECT_EQ(ValidateSections(frame), SectionErrors{});
}

// The example problem grown to n elements, each covered by the given group rows.
ProblemStore WithElements(int count, std::initializer_list<ElementRecord> groups) {
    ProblemStore store = ExampleProblem();
    store.General.ElementCount = count;
    store.ElementTable = OneBasedTable<ElementRecord>(count);
    int row = 0;
    for (const ElementRecord& group : groups) {
        store.ElementTable[++row] = group;
    }
    store.ElementGroupCount = row;
    return store;
}

TEST(ValidateSectionsTest, JudgesEachSectionByItsRule) {
    struct Case {
        std::string Name;
        std::function<ProblemStore()> Problem;
        bool SectionErrors::*Section;
        bool InError;
    };
    const Case cases[] = {
        {"groups 1..3 and the single element 4 cover 4 elements",
         [] {
             return WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 4}});
         },
         &SectionErrors::ElementData, false},
        {"groups 1..3 and 3..4 count 5 elements, not 4",
         [] {
             return WithElements(4,
                                 {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 3, .GroupTo = 4}});
         },
         &SectionErrors::ElementData, true},
        {"a group row beyond the group count is not counted",
         [] {
             ProblemStore store =
                 WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 4}});
             store.ElementGroupCount = 1;
             return store;
         },
         &SectionErrors::ElementData, true},
        {"a group row naming no elements is not in the file and covers none",
         [] {
             return WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {}});
         },
         &SectionErrors::ElementData, true},
        {"materials up to 3 and 10 for 10 elements",
         [] {
             ProblemStore store = ExampleProblem();
             store.General.ElementCount = 10;
             store.MaterialTable[1].MaxElementIndex = 3;
             store.MaterialTable[2].MaxElementIndex = 10;
             store.MaterialMark = 2;
             return store;
         },
         &SectionErrors::Materials, false},
        {"materials up to 9 for 10 elements",
         [] {
             ProblemStore store = ExampleProblem();
             store.General.ElementCount = 10;
             store.MaterialTable[1].MaxElementIndex = 3;
             store.MaterialTable[2].MaxElementIndex = 9;
             store.MaterialMark = 2;
             return store;
         },
         &SectionErrors::Materials, true},
        {"a material beyond the mark is not counted",
         [] {
             ProblemStore store = ExampleProblem();
             store.MaterialTable[1].MaxElementIndex = 1;
             store.MaterialTable[2].MaxElementIndex = 2;
             return store;
         },
         &SectionErrors::Materials, true},
        {"an undefined material is not in the file and is not the largest",
         [] {
             ProblemStore store = ExampleProblem();
             store.General.ElementCount = 0;
             store.ElementTable = {};
             store.ElementGroupCount = 0;
             store.MaterialTable[1].MaxElementIndex = -2;
             store.MaterialMark = 2;
             return store;
         },
         &SectionErrors::Materials, true},
        {"node 4 with a way (-1, -1)",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(4)[1] = {-1, -1};
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"a way left half entered",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(4)[0].RightElement = -1;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"a way the table does not hold",
         [] {
             ProblemStore store = FrameProblem();
             store.General.MaxIncidentElements = 6;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"no ways when the maximum is below 2: every node is given, but no element has ends",
         [] {
             ProblemStore store = FrameProblem();
             store.General.MaxIncidentElements = 1;
             model::NodeRecordTable withoutWays(store.NodeTable.size());
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withoutWays[i] = store.NodeTable[i];
             }
             store.NodeTable = withoutWays;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"element 10 leaves node 1 and arrives nowhere",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(3)[1].LeftElement = 0;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"a lowered maximum leaves the braces' ends in ways no longer in use",
         [] {
             ProblemStore store = FrameProblem();
             store.General.MaxIncidentElements = 2;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"element 13 named by no way",
         [] {
             ProblemStore store = FrameProblem();
             store.General.ElementCount = 13;
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"an element ending where it starts has both its end nodes",
         [] {
             ProblemStore store = FrameProblem();
             store.General.ElementCount = 13;
             store.NodeTable.Ways(6)[1] = {13, 13};
             return store;
         },
         &SectionErrors::NodeTopology, false},
        {"element 2 with an end node -1",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementTable[2].RightNode = -1;
             return store;
         },
         &SectionErrors::ElementTopology, true},
        {"end nodes beyond the mark are not counted",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementTopologyMark = 1;
             return store;
         },
         &SectionErrors::ElementTopology, true},
        {"Z is not needed with two degrees of freedom",
         [] {
             ProblemStore store = FrameProblem();
             store.General.DofPerNode = 2;
             store.NodeTable[5].Coordinate[2] = model::NotGiven;
             return store;
         },
         &SectionErrors::Coordinates, false},
        {"Z is needed with three",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable[5].Coordinate[2] = model::NotGiven;
             return store;
         },
         &SectionErrors::Coordinates, true},
        {"a way naming element -5",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(3)[0] = {-5, 3};
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"a way naming element 13 of 12",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(3)[1] = {13, 0};
             return store;
         },
         &SectionErrors::NodeTopology, true},
        {"an end node 4 of 3 nodes",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementTable[2].RightNode = 4;
             return store;
         },
         &SectionErrors::ElementTopology, true},
        {"coordinates beyond the mark are not counted",
         [] {
             ProblemStore store = FrameProblem();
             store.CoordinatesMark = 9;
             return store;
         },
         &SectionErrors::Coordinates, true},
    };
    for (const Case& c : cases) {
        ProblemStore store = c.Problem();
        EXPECT_EQ(ValidateSections(store).*c.Section, c.InError) << c.Name;
    }
}

TEST(ValidateSectionsTest, OnlyTheTopologyOfTheCurrentInputIsJudged) {
    ProblemStore store = ExampleProblem();
    store.NodeTable.Grow(store.NodeTable.size(), 1, model::NodeRecord{}, model::Way{-1, -1});
    store.General.MaxIncidentElements = 2;
    store.ElementTable[1].LeftNode = -1;
    SectionErrors errors = ValidateSections(store);
    EXPECT_TRUE(errors.ElementTopology);
    EXPECT_FALSE(errors.NodeTopology);

    store.General.TopologyInput = 0;
    errors = ValidateSections(store);
    EXPECT_TRUE(errors.NodeTopology);
    EXPECT_FALSE(errors.ElementTopology);
}

// After a load the whole topology counts as entered; in end-nodes input the end nodes as they
// stand are the truth, even where the ways still name others.
TEST(ValidateSectionsTest, AfterALoadTakesTheMarkAsTheCount) {
    ProblemStore endNodes = ExampleProblem();
    endNodes.General.LoadedTopologyInput = 1;
    endNodes.ElementTopologyMark = 0;
    endNodes.General.MaxIncidentElements = 2;
    endNodes.NodeTable.Grow(endNodes.NodeTable.size(), 1, model::NodeRecord{}, model::Way{0, 0});
    endNodes.NodeTable.Ways(3)[0] = {1, 2};  // stale: says element 1 ends at node 3
    const auto endNodesBefore = endNodes.ElementTable;
    EXPECT_EQ(ValidateSections(endNodes), SectionErrors{});
    EXPECT_EQ(endNodes.ElementTopologyMark, 2);
    EXPECT_EQ(endNodes.ElementTable, endNodesBefore);

    ProblemStore incident = FrameProblem();
    incident.General.LoadedTopologyInput = 1;
    incident.NodeTopologyMark = 4;
    EXPECT_EQ(ValidateSections(incident), SectionErrors{});
    EXPECT_EQ(incident.NodeTopologyMark, 10);

    // Without a load the marks are the dialogs' and stay.
    ProblemStore notLoaded = FrameProblem();
    notLoaded.NodeTopologyMark = 4;
    EXPECT_TRUE(ValidateSections(notLoaded).NodeTopology);
    EXPECT_EQ(notLoaded.NodeTopologyMark, 4);
}

// Every node or element of the counts that a section misses is told, those past the mark or the
// table included, and the verdicts are the writer's.
TEST(JudgeSectionsTest, TellsEachRecordASectionMisses) {
    struct Case {
        std::string Name;
        std::function<void(ProblemStore&)> Change;
        std::vector<std::pair<RecordGap, int>> Gaps;
    };
    const Case cases[] = {
        {"a complete problem", [](ProblemStore&) {}, {}},
        {"node 2 not given and node 3 past the mark",
         [](ProblemStore& store) {
             store.NodeTable[2].Coordinate[1] = model::NotGiven;
             store.CoordinatesMark = 2;
         },
         {{RecordGap::NodeWithoutCoordinates, 2}, {RecordGap::NodeWithoutCoordinates, 3}}},
        {"element 2 naming a node beyond the nodes",
         [](ProblemStore& store) { store.ElementTable[2].RightNode = 4; },
         {{RecordGap::ElementWithoutEndNodes, 2}}},
        {"a loaded end-nodes file is judged up to the count, whatever its mark",
         [](ProblemStore& store) {
             store.General.LoadedTopologyInput = 1;
             store.ElementTopologyMark = 0;
             store.ElementTable[1].LeftNode = 0;
         },
         {{RecordGap::ElementWithoutEndNodes, 1}}},
        {"elements counted past the element table",
         [](ProblemStore& store) {
             store.General.ElementCount = 4;
             store.MaterialTable[1].MaxElementIndex = 4;
         },
         {{RecordGap::ElementWithoutEndNodes, 3}, {RecordGap::ElementWithoutEndNodes, 4}}},
        {"by incident elements, node 1 with a way not given",
         [](ProblemStore& store) {
             store.General.TopologyInput = 0;
             store.General.MaxIncidentElements = 2;
             model::NodeRecordTable withOneWay(store.NodeTable.size(), model::NodeRecord{}, 1);
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withOneWay[i] = store.NodeTable[i];
             }
             withOneWay.Ways(1)[0] = {-1, 1};
             store.NodeTable = withOneWay;
             store.NodeTopologyMark = 3;
         },
         // Node 1 is not in the file, and the other ways name no element.
         {{RecordGap::NodeWaysNotGiven, 1},
          {RecordGap::ElementWithoutEndNodes, 1},
          {RecordGap::ElementWithoutEndNodes, 2}}},
        {"by incident elements, element 2 leaves node 2 and arrives nowhere",
         [](ProblemStore& store) {
             store.General.TopologyInput = 0;
             store.General.MaxIncidentElements = 2;
             model::NodeRecordTable withOneWay(store.NodeTable.size(), model::NodeRecord{}, 1);
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withOneWay[i] = store.NodeTable[i];
             }
             withOneWay.Ways(1)[0] = {0, 1};
             withOneWay.Ways(2)[0] = {1, 2};
             store.NodeTable = withOneWay;
             store.NodeTopologyMark = 3;
         },
         {{RecordGap::ElementWithoutEndNodes, 2}}},
    };
    for (const Case& c : cases) {
        ProblemStore store = ExampleProblem();
        c.Change(store);
        std::vector<std::pair<RecordGap, int>> told;
        const SectionJudgement judged =
            JudgeSections(store, [&told](RecordGap gap, int i) { told.emplace_back(gap, i); });
        EXPECT_EQ(told, c.Gaps) << c.Name;
        EXPECT_EQ(judged.Errors, ValidateSections(store)) << c.Name;
    }
}

}  // namespace
}  // namespace quillon::geometry_file
