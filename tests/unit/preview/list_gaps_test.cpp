#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bench/generated_problem.h"
#include "preview/preview.h"
#include "random_problems.h"
#include "test_problems.h"

namespace quillon::preview {
namespace {

const geometry_file::PassedOverLine PassedOver[] = {
    {12, "restraint of a node beyond the nodes"},
    {13, "restraint of a node beyond the nodes"},
    {20, "coordinates with a value that is not a valid number"},
};

void ExpectListedAsPreviewLists(const model::ProblemStore& store, const std::string& name) {
    EXPECT_EQ(ListGaps(store), BuildPreview(store).Gaps) << name;
    EXPECT_EQ(ListGaps(store, PassedOver), BuildPreview(store, PassedOver).Gaps) << name;
}

TEST(ListGaps, ListsWhatThePreviewListsOnCompleteAndRandomProblems) {
    ExpectListedAsPreviewLists(geometry_file::ExampleProblem(), "example");
    ExpectListedAsPreviewLists(geometry_file::FrameProblem(), "frame");
    geometry_file::RandomSource random(20261213);
    for (int run = 0; run < 300; ++run) {
        ExpectListedAsPreviewLists(geometry_file::RandomProblem(random),
                                   "run " + std::to_string(run));
    }
}

// A generated problem of some thousand elements with a gap of every kind the tables can have.
model::ProblemStore GeneratedWithGaps(bench::TopologyInput topology) {
    model::ProblemStore store = bench::GeneratedProblem(2000, topology);
    store.NodeTable[7].Coordinate[1] = model::NotGiven;
    store.NodeTable[8].Coordinate[0] = model::NotGiven;
    store.NodeTable[1500].Coordinate[2] = model::NotGiven;
    if (topology == bench::TopologyInput::IncidentElements) {
        store.NodeTable.Ways(40)[0].LeftElement = store.General.ElementCount + 5;
    } else {
        store.ElementTable[30].RightNode = 0;
    }
    store.ElementTable[1].GroupTo = 1;  // the first group stops short
    for (model::MaterialRecord& material : store.MaterialTable) {
        material.MaxElementIndex =
            std::min(material.MaxElementIndex, store.General.ElementCount - 3);
    }
    return store;
}

constexpr bench::TopologyInput BothInputs[] = {bench::TopologyInput::IncidentElements,
                                               bench::TopologyInput::EndNodes};

TEST(ListGaps, ListsWhatThePreviewListsOnAGeneratedProblemWithGaps) {
    for (const bench::TopologyInput topology : BothInputs) {
        const model::ProblemStore store = GeneratedWithGaps(topology);
        const std::vector<Gap> gaps = ListGaps(store);
        std::set<GapKind> kinds;
        for (const Gap& gap : gaps) {
            kinds.insert(gap.Kind);
        }
        // Every kind but a line passed over, and ways only where the nodes give the topology.
        const bool byWays = topology == bench::TopologyInput::IncidentElements;
        EXPECT_EQ(kinds.size(), byWays ? 7u : 6u);
        EXPECT_EQ(gaps, BuildPreview(store).Gaps);
    }
}

// Room taken once for what is drawn, not grown by doubling: exactly the bars and the labels,
// and no more symbols than the nodes' and the rings' bound.
TEST(BuildPreview, TakesRoomForItsBarsLabelsAndSymbolsAtOnce) {
    for (const bench::TopologyInput topology : BothInputs) {
        const ui::Drawing picture = BuildPreview(GeneratedWithGaps(topology)).Picture;
        EXPECT_EQ(picture.Segments.capacity(), picture.Segments.size());
        EXPECT_EQ(picture.Labels.capacity(), picture.Labels.size());
        EXPECT_GE(picture.Symbols.capacity(), picture.Symbols.size());
        EXPECT_LT(picture.Symbols.capacity(), picture.Symbols.size() + 100);
    }
}

}  // namespace
}  // namespace quillon::preview
