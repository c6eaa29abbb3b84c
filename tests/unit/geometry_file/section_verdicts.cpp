/*
 * Builds the shared table of problems with hand-worked section verdicts, which the validation
 * tests replay through both the writer's check and the judgement beneath it. It also supplies a
 * printer that names the flags of a failing comparison. Each row starts from one of the two
 * complete test problems and changes just enough to meet one rule: group rows that cover, overlap
 * or miss the element count, and material limits against that count and the material mark. Other
 * rows cover ways that are missing, half given, beyond the table or out of range, end nodes out of
 * range or past the mark, and the coordinates the degrees of freedom require. Two helpers reshape
 * the example problem's elements and materials for the element-data and materials rows.
 */
#include "section_verdicts.h"

#include <initializer_list>
#include <utility>

#include "test_problems.h"

namespace quillon::geometry_file {
namespace {

using model::ElementRecord;
using model::OneBasedTable;
using model::ProblemStore;

// The example problem grown to n elements, each covered by the given group rows. The element
// table is new, so no element has its end nodes, and the one material still ends at element 2.
ProblemStore WithElements(int count, std::initializer_list<ElementRecord> groups) {
    ProblemStore store = ExampleProblem();
    store.General.ElementCount = count;
    // Replacing the table drops the example's end nodes, so every row built here fails the
    // end-nodes section; because material 1 still ends at element 2, any count above 2 also fails
    // materials.
    store.ElementTable = OneBasedTable<ElementRecord>(count);
    int row = 0;
    for (const ElementRecord& group : groups) {
        // Rows are filled from row 1, and the group count becomes the number of rows given; later
        // rows keep the default record.
        store.ElementTable[++row] = group;
    }
    store.ElementGroupCount = row;
    return store;
}

// The example problem of two elements with materials ending at these element indexes.
ProblemStore WithMaterialsUpTo(std::initializer_list<int> indexes) {
    ProblemStore store = ExampleProblem();
    int material = 0;
    for (const int index : indexes) {
        // Only the listed materials change, and the mark follows their number, so no material
        // beyond them is counted.
        store.MaterialTable[++material].MaxElementIndex = index;
    }
    store.MaterialMark = material;
    return store;
}

}  // namespace

std::vector<SectionVerdictCase> SectionVerdictCases() {
    return {
        {"groups 1..3 and the single element 4 cover 4 elements",
         [] {
             // A row without GroupTo covers just its GroupFrom element, so 1..3 plus 4 covers
             // exactly 4, and element data passes.
             return WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 4}});
         },
         {.ElementTopology = true, .Materials = true}},
        {"groups 1..3 and 3..4 count 5 elements, not 4",
         [] {
             // Each row is counted on its own, 3 + 2 = 5 elements, which is not 4 even though
             // every element is covered.
             return WithElements(4,
                                 {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 3, .GroupTo = 4}});
         },
         {.ElementTopology = true, .ElementData = true, .Materials = true}},
        {"a group row beyond the group count is not counted",
         [] {
             ProblemStore store =
                 WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {.GroupFrom = 4}});
             // With the group count at 1, only 1..3 is read: 3 of 4 elements.
             store.ElementGroupCount = 1;
             return store;
         },
         {.ElementTopology = true, .ElementData = true, .Materials = true}},
        {"a group row naming no elements is not in the file and covers none",
         [] {
             // An empty row has GroupFrom 0 and names no element, leaving 3 of 4 covered.
             return WithElements(4, {{.GroupFrom = 1, .GroupTo = 3}, {}});
         },
         {.ElementTopology = true, .ElementData = true, .Materials = true}},
        {"materials up to 2 and 1: the largest, not the last, counts",
         [] {
             // The largest limit, 2, equals the element count of 2, whatever the order of the
             // materials.
             return WithMaterialsUpTo({2, 1});
         },
         {}},
        {"materials up to 1 and 3 for 2 elements: one beyond the elements",
         [] {
             // A limit of 3 passes the 2 elements.
             return WithMaterialsUpTo({1, 3});
         },
         {.Materials = true}},
        {"materials up to 3 and 10 for 10 elements, of which 2 are in the tables",
         [] {
             // The materials meet the count of 10, but the element table still holds the example's
             // 2 elements, so end nodes and element data fail.
             ProblemStore store = WithMaterialsUpTo({3, 10});
             store.General.ElementCount = 10;
             return store;
         },
         {.ElementTopology = true, .ElementData = true}},
        {"materials up to 3 and 9 for 10 elements",
         [] {
             // A largest limit of 9 leaves element 10 without a material.
             ProblemStore store = WithMaterialsUpTo({3, 9});
             store.General.ElementCount = 10;
             return store;
         },
         {.ElementTopology = true, .ElementData = true, .Materials = true}},
        {"a material beyond the mark is not counted",
         [] {
             ProblemStore store = WithMaterialsUpTo({1, 2});
             // Only material 1, ending at element 1, is counted, which falls short of 2.
             store.MaterialMark = 1;
             return store;
         },
         {.Materials = true}},
        {"an undefined material is not in the file and is not the largest",
         [] {
             // Neither -2 nor 0 defines a material, so the section fails even with no elements to
             // cover; the element tables are emptied so that only materials is in error.
             ProblemStore store = WithMaterialsUpTo({-2, 0});
             store.General.ElementCount = 0;
             store.ElementTable = {};
             store.ElementGroupCount = 0;
             return store;
         },
         {.Materials = true}},
        {"node 4 with a way (-1, -1)",
         [] {
             ProblemStore store = FrameProblem();
             // Node 4's second way, {11, 0} in the frame, becomes not given.
             store.NodeTable.Ways(4)[1] = {-1, -1};
             return store;
         },
         {.NodeTopology = true}},
        {"a way left half entered",
         [] {
             ProblemStore store = FrameProblem();
             // Node 4's first way becomes {3, -1}: one side given, one not.
             store.NodeTable.Ways(4)[0].RightElement = -1;
             return store;
         },
         {.NodeTopology = true}},
        {"a way the table does not hold",
         [] {
             ProblemStore store = FrameProblem();
             // A maximum of 6 needs more ways per node than the two the frame's table holds.
             store.General.MaxIncidentElements = 6;
             return store;
         },
         {.NodeTopology = true}},
        {"no ways when the maximum is below 2: every node is given, but no element has ends",
         [] {
             ProblemStore store = FrameProblem();
             store.General.MaxIncidentElements = 1;
             // A table built from the count alone holds no ways, so the records are copied in
             // without them.
             model::NodeRecordTable withoutWays(store.NodeTable.size());
             for (int i = 1; i <= store.NodeTable.size(); ++i) {
                 withoutWays[i] = store.NodeTable[i];
             }
             store.NodeTable = withoutWays;
             return store;
         },
         {.NodeTopology = true}},
        {"element 10 leaves node 1 and arrives nowhere",
         [] {
             ProblemStore store = FrameProblem();
             // Node 3's second way was {10, 12}; with 0 on the left side no node receives element
             // 10, while node 1 still sends it.
             store.NodeTable.Ways(3)[1].LeftElement = 0;
             return store;
         },
         {.NodeTopology = true}},
        {"a lowered maximum leaves the braces' ends in ways no longer in use",
         [] {
             ProblemStore store = FrameProblem();
             // With a maximum of 2, the second way of each node is out of use, and only those ways
             // name elements 10 to 12.
             store.General.MaxIncidentElements = 2;
             return store;
         },
         {.NodeTopology = true}},
        {"element 13 named by no way, in no group, beyond the materials",
         [] {
             ProblemStore store = FrameProblem();
             // The groups and the cable material both stop at 12, so element 13 fails element data
             // and materials, and no way names it.
             store.General.ElementCount = 13;
             return store;
         },
         {.NodeTopology = true, .ElementData = true, .Materials = true}},
        {"an element ending where it starts has both its end nodes",
         [] {
             ProblemStore store = FrameProblem();
             store.General.ElementCount = 13;
             // Node 6's second way {13, 13} makes node 6 both ends of element 13, which settles
             // node topology but not the other two sections.
             store.NodeTable.Ways(6)[1] = {13, 13};
             return store;
         },
         {.ElementData = true, .Materials = true}},
        {"element 2 with an end node -1",
         [] {
             ProblemStore store = ExampleProblem();
             // An end node below 1 is not given.
             store.ElementTable[2].RightNode = -1;
             return store;
         },
         {.ElementTopology = true}},
        {"end nodes beyond the mark are not counted",
         [] {
             ProblemStore store = ExampleProblem();
             // Element 2 lies past mark 1 and counts as not entered.
             store.ElementTopologyMark = 1;
             return store;
         },
         {.ElementTopology = true}},
        {"Z is not needed with two degrees of freedom",
         [] {
             ProblemStore store = FrameProblem();
             // With 2 degrees of freedom only X and Y are required, so node 5's missing Z is
             // ignored.
             store.General.DofPerNode = 2;
             store.NodeTable[5].Coordinate[2] = model::NotGiven;
             return store;
         },
         {}},
        {"Z is needed with three",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable[5].Coordinate[2] = model::NotGiven;
             return store;
         },
         {.Coordinates = true}},
        {"a way naming element -5",
         [] {
             ProblemStore store = FrameProblem();
             // Element numbers below 1 are out of range; here -5 replaces element 2 in node 3's
             // first way.
             store.NodeTable.Ways(3)[0] = {-5, 3};
             return store;
         },
         {.NodeTopology = true}},
        {"a way naming element 13 of 12",
         [] {
             ProblemStore store = FrameProblem();
             // Element 13 exceeds the 12 elements.
             store.NodeTable.Ways(3)[1] = {13, 0};
             return store;
         },
         {.NodeTopology = true}},
        {"an end node 4 of 3 nodes",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementTable[2].RightNode = 4;
             return store;
         },
         {.ElementTopology = true}},
        {"coordinates beyond the mark are not counted",
         [] {
             ProblemStore store = FrameProblem();
             // Node 10 lies past mark 9.
             store.CoordinatesMark = 9;
             return store;
         },
         {.Coordinates = true}},
    };
}

// Google Test finds this overload by argument-dependent lookup and uses it to print SectionErrors
// in failed comparisons; with no section in error it prints "in error: { }".
void PrintTo(const SectionErrors& errors, std::ostream* out) {
    const std::pair<const char*, bool SectionErrors::*> sections[] = {
        {"Coordinates", &SectionErrors::Coordinates},
        {"NodeTopology", &SectionErrors::NodeTopology},
        {"ElementTopology", &SectionErrors::ElementTopology},
        {"ElementData", &SectionErrors::ElementData},
        {"Materials", &SectionErrors::Materials},
    };
    *out << "in error: {";
    for (const auto& [name, section] : sections) {
        // Each entry pairs a label with a pointer to a bool member, which is read from the given
        // errors through .*.
        if (errors.*section) {
            *out << " " << name;
        }
    }
    *out << " }";
}

}  // namespace quillon::geometry_file
