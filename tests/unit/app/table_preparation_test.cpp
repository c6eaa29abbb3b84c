#include "app/table_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/record_checks.h"
#include "model/topology_conversion.h"

namespace quillon::app {
namespace {

using model::ElementRecord;
using model::GeneralData;
using model::MaterialRecord;
using model::NodeRecord;
using model::NotGiven;
using model::OneBasedTable;
using model::ProblemStore;
using Ways = std::vector<model::Way>;

constexpr int Incident = 0;
constexpr int EndNodes = 1;

ProblemStore Prepared(int nodes, int maxIncident, int topology = Incident, int elements = 0) {
    ProblemStore store;
    store.General.NodeCount = nodes;
    store.General.DofPerNode = 3;
    store.General.TopologyInput = topology;
    store.General.MaxIncidentElements = maxIncident;
    store.General.ElementCount = elements;
    PrepareNodeTables(store);
    PrepareElementTables(store);
    return store;
}

// A node record with its ways in use.
using Node = std::pair<NodeRecord, Ways>;

Node NewNode(float coordinate, Ways ways) {
    NodeRecord node;
    node.Coordinate = {coordinate, coordinate, coordinate};
    return {node, std::move(ways)};
}

// The ways node n has in use; its table may hold more, kept for a larger maximum.
Ways InUse(const ProblemStore& store, const model::NodeRecordTable& table, int n) {
    const auto ways = model::WaysInUse(table.Ways(n), store.WaysPerNode);
    return Ways(ways.begin(), ways.end());
}

Node At(const ProblemStore& store, const model::NodeRecordTable& table, int n) {
    return {table[n], InUse(store, table, n)};
}

// Every way the table holds for node n.
Ways Held(const model::NodeRecordTable& table, int n) {
    return Ways(table.Ways(n).begin(), table.Ways(n).end());
}

// Node n gets restraint n, X = n and way 1 = (n, n) in both tables, so a kept record shows
// where it came from.
void Enter(ProblemStore& store) {
    for (auto* table : {&store.NodeTable, &store.NodeWorkTable}) {
        for (int n = 1; n <= table->size(); ++n) {
            NodeRecord& node = (*table)[n];
            node.Restraint[0] = n;
            node.Coordinate[0] = static_cast<float>(n);
            table->Ways(n)[0] = {n, n};
        }
    }
}

TEST(PrepareNodeTables, NewRecordsAreFreeWithWaysNotGiven) {
    const ProblemStore store = Prepared(4, 4);

    ASSERT_EQ(store.NodeTable.size(), 4);
    ASSERT_EQ(store.NodeWorkTable.size(), 4);
    EXPECT_EQ(store.WaysPerNode, 2);
    const Ways notGiven{{-1, -1}, {-1, -1}};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(At(store, store.NodeTable, n), NewNode(1.0E-30f, notGiven)) << n;
        EXPECT_EQ(At(store, store.NodeWorkTable, n), NewNode(0, notGiven)) << n;
    }
}

TEST(PrepareNodeTables, IncidentInputGivesHalfTheMaximumAsWays) {
    const std::pair<int, int> cases[] = {{3, 1}, {4, 2}, {7, 3}, {0, 0}, {1, 0}, {-1, 0}, {-6, 0}};
    for (const auto& [maximum, ways] : cases) {
        const ProblemStore store = Prepared(2, maximum);
        EXPECT_EQ(store.WaysPerNode, ways) << maximum;
        EXPECT_EQ(store.NodeTable.WaysHeld(), ways) << maximum;
        EXPECT_EQ(store.NodeWorkTable.WaysHeld(), ways) << maximum;
    }

    // Entered end nodes leave WaysPerNode as it stands, also for new records.
    ProblemStore endNodes = Prepared(2, 4);
    endNodes.General.TopologyInput = EndNodes;
    endNodes.General.MaxIncidentElements = 10;
    endNodes.General.NodeCount = 3;
    PrepareNodeTables(endNodes);
    EXPECT_EQ(endNodes.WaysPerNode, 2);
    EXPECT_EQ(Held(endNodes.NodeTable, 3), (Ways{{-1, -1}, {-1, -1}}));
}

TEST(PrepareNodeTables, LoweringACountOrTheMaximumLosesNothing) {
    ProblemStore store = Prepared(4, 4);
    Enter(store);
    store.NodeTable.Ways(2)[1] = {0, 5};
    const auto resize = [&store](int nodes, int maximum) {
        store.General.NodeCount = nodes;
        store.General.MaxIncidentElements = maximum;
        PrepareNodeTables(store);
    };

    resize(6, 4);
    ASSERT_EQ(store.NodeTable.size(), 6);
    ASSERT_EQ(store.NodeWorkTable.size(), 6);
    EXPECT_EQ(store.NodeTable[4].Coordinate[0], 4.0f);
    EXPECT_EQ(InUse(store, store.NodeTable, 2), (Ways{{2, 2}, {0, 5}}));
    EXPECT_EQ(At(store, store.NodeTable, 5), NewNode(NotGiven, {{-1, -1}, {-1, -1}}));
    EXPECT_EQ(At(store, store.NodeWorkTable, 6), NewNode(0, {{-1, -1}, {-1, -1}}));

    resize(1, 4);
    ASSERT_EQ(store.NodeTable.size(), 1);
    ASSERT_EQ(store.NodeWorkTable.size(), 1);
    resize(7, 4);
    ASSERT_EQ(store.NodeTable.size(), 7);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(store.NodeTable[n].Restraint[0], n) << n;
        EXPECT_EQ(store.NodeWorkTable[n].Coordinate[0], static_cast<float>(n)) << n;
    }
    EXPECT_EQ(At(store, store.NodeTable, 6), NewNode(NotGiven, {{-1, -1}, {-1, -1}}));
    EXPECT_EQ(At(store, store.NodeTable, 7), NewNode(NotGiven, {{-1, -1}, {-1, -1}}));

    resize(3, 6);
    EXPECT_EQ(store.WaysPerNode, 3);
    EXPECT_EQ(InUse(store, store.NodeTable, 2), (Ways{{2, 2}, {0, 5}, {-1, -1}}));
    EXPECT_EQ(InUse(store, store.NodeWorkTable, 3), (Ways{{3, 3}, {-1, -1}, {-1, -1}}));

    resize(3, 2);
    EXPECT_EQ(InUse(store, store.NodeTable, 2), (Ways{{2, 2}}));
    resize(3, 0);
    EXPECT_TRUE(InUse(store, store.NodeTable, 2).empty());
    // Nodes that join while the maximum is low get the ways of a raised one too.
    resize(9, 0);
    resize(9, 4);
    EXPECT_EQ(InUse(store, store.NodeTable, 2), (Ways{{2, 2}, {0, 5}}));
    EXPECT_EQ(InUse(store, store.NodeWorkTable, 1), (Ways{{1, 1}, {-1, -1}}));
    EXPECT_EQ(InUse(store, store.NodeTable, 9), (Ways{{-1, -1}, {-1, -1}}));
    // Ways past the raised maximum are still held: raising it further brings them back.
    resize(9, 6);
    EXPECT_EQ(InUse(store, store.NodeTable, 2), (Ways{{2, 2}, {0, 5}, {-1, -1}}));
    EXPECT_EQ(store.NodeTable[3].Coordinate[0], 3.0f);
}

TEST(PrepareNodeTables, SwitchingToIncidentInputBringsTheWaysToTheMaximum) {
    ProblemStore store = Prepared(2, 2, EndNodes);  // no ways: WaysPerNode was 0
    EXPECT_EQ(store.NodeTable.WaysHeld(), 0);

    store.General.TopologyInput = Incident;
    PrepareNodeTables(store);

    EXPECT_EQ(store.WaysPerNode, 1);
    EXPECT_EQ(Held(store.NodeTable, 2), (Ways{{-1, -1}}));
    EXPECT_EQ(Held(store.NodeWorkTable, 2), (Ways{{-1, -1}}));
}

TEST(PrepareNodeTables, ValuesThatSizeNothingLeaveTheTablesInPlace) {
    ProblemStore store = Prepared(4, 4, Incident, 3);
    Enter(store);
    store.ElementTable[2].Area = 2.5f;
    const ProblemStore entered = store;
    const NodeRecord* firstNode = &store.NodeTable[1];
    const ElementRecord* firstElement = &store.ElementTable[1];

    const auto change = [&store](auto edit) {
        edit(store.General);
        PrepareNodeTables(store);
        PrepareElementTables(store);
    };
    change([](GeneralData& general) { general.ProblemTitle = "Bridge"; });
    change([](GeneralData& general) { general.InitialTimePoint = 3; });
    change([](GeneralData& general) { general.DofPerNode = 2; });
    change([](GeneralData& general) { general.TopologyInput = EndNodes; });
    change([](GeneralData& general) { general.MaxIncidentElements = 12; });  // unused for end nodes
    change([](GeneralData& general) { general.MaxIncidentElements = 5; });
    change(
        [](GeneralData& general) { general.TopologyInput = Incident; });  // 5 / 2: still two ways
    change([](GeneralData& general) { general.NodeCount = 0; });          // nothing to prepare for
    change([](GeneralData& general) { general.ElementCount = -2; });

    EXPECT_EQ(store.NodeTable, entered.NodeTable);
    EXPECT_EQ(store.NodeWorkTable, entered.NodeWorkTable);
    EXPECT_EQ(store.ElementTable, entered.ElementTable);
    EXPECT_EQ(store.MaterialTable, entered.MaterialTable);
    EXPECT_EQ(&store.NodeTable[1], firstNode);
    EXPECT_EQ(&store.ElementTable[1], firstElement);
}

TEST(PrepareNodeTables, ALoadOrCreateNoLongerFreezesTheCommittedTable) {
    for (const bool loaded : {false, true}) {
        ProblemStore store = Prepared(4, 4);
        Enter(store);
        store.FileLoaded = loaded;
        store.FileCreated = !loaded;

        store.General.NodeCount = 5;
        PrepareNodeTables(store);

        ASSERT_EQ(store.NodeTable.size(), 5);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(store.NodeTable.Ways(n)[0], (model::Way{n, n})) << n;
        }
        EXPECT_EQ(At(store, store.NodeTable, 5), NewNode(NotGiven, {{-1, -1}, {-1, -1}}));
    }
}

TEST(PreparationBytes, CountsWhatAPreparationWouldAllocateAndNothingForKeptRecords) {
    ProblemStore store = Prepared(4, 4, Incident, 3);
    EXPECT_EQ(PreparationBytes(store), 0u);

    // Two tables of 200000 nodes with 500 ways each: the ways alone take 800 MB per table.
    store.General.NodeCount = 200'000;
    store.General.MaxIncidentElements = 1000;
    const std::uint64_t ways = 2ull * 200'000 * 500 * sizeof(model::Way);
    EXPECT_GE(PreparationBytes(store), ways);
    EXPECT_LE(PreparationBytes(store), ways + ways / 4);

    // The same nodes with a raised maximum: no record is new, but every node's ways are laid
    // anew, 500 wide, in both tables.
    ProblemStore wider = Prepared(200'000, 2, Incident, 3);
    wider.General.MaxIncidentElements = 1000;
    EXPECT_EQ(PreparationBytes(wider), ways);

    // Records kept out of sight need no memory to come back.
    store.General.NodeCount = 2;
    store.General.MaxIncidentElements = 2;
    PrepareNodeTables(store);
    store.General.NodeCount = 4;
    store.General.MaxIncidentElements = 4;
    EXPECT_EQ(PreparationBytes(store), 0u);

    store.General.ElementCount = 1'000'000;
    EXPECT_GE(PreparationBytes(store), 2ull * 1'000'000 * sizeof(ElementRecord));
}

// Ways never given cost nothing once the tables grow: the block is laid anew only as wide as the
// maximum and the ways given need, and a way given beyond a lowered maximum still waits.
TEST(PreparationBytes, FollowTheWaysGivenNotTheWidestMaximumEverTyped) {
    ProblemStore store = Prepared(2000, 1000);
    store.NodeTable.Ways(5)[2] = {7, 8};
    store.General.MaxIncidentElements = 4;
    PrepareNodeTables(store);
    EXPECT_EQ(store.NodeTable.WaysHeld(), 500);  // nothing grows, so nothing moves

    store.General.NodeCount = 100'000;
    const std::uint64_t records = 2ull * 100'000 * sizeof(NodeRecord);
    const std::uint64_t ways = 100'000ull * (3 + 2) * sizeof(model::Way);
    EXPECT_EQ(PreparationBytes(store), records + ways);

    PrepareNodeTables(store);
    EXPECT_EQ(store.NodeTable.WaysHeld(), 3);
    EXPECT_EQ(store.NodeWorkTable.WaysHeld(), 2);
    EXPECT_EQ(InUse(store, store.NodeTable, 5), (Ways{{-1, -1}, {-1, -1}}));
    store.General.MaxIncidentElements = 6;
    PrepareNodeTables(store);
    EXPECT_EQ(InUse(store, store.NodeTable, 5), (Ways{{-1, -1}, {-1, -1}, {7, 8}}));
    EXPECT_EQ(InUse(store, store.NodeTable, 100'000), (Ways{{-1, -1}, {-1, -1}, {-1, -1}}));
}

TEST(PrepareElementTables, NewElementsHaveNoEndsAndMaterialsComeOnce) {
    ProblemStore store = Prepared(0, 0, Incident, 3);
    ASSERT_EQ(store.ElementTable.size(), 3);
    ASSERT_EQ(store.ElementWorkTable.size(), 3);
    ASSERT_EQ(store.MaterialTable.size(), 5);
    ASSERT_EQ(store.MaterialWorkTable.size(), 5);
    const ElementRecord noEnds{-1, -1, 0, 0, 0, 0};
    for (const auto* table : {&store.ElementTable, &store.ElementWorkTable}) {
        for (const ElementRecord& element : *table) {
            EXPECT_EQ(element, noEnds);
        }
    }
    for (const MaterialRecord& material : store.MaterialTable) {
        EXPECT_EQ(material, MaterialRecord{});
    }

    store.ElementTable[3] = {1, 2, 1, 3, 4.5f, 0};
    store.ElementWorkTable[1].RightNode = 7;
    store.MaterialTable[2].MassDensity = 7.85f;
    store.MaterialWorkTable[5].MaxElementIndex = 3;

    store.General.ElementCount = 4;
    PrepareElementTables(store);
    ASSERT_EQ(store.ElementTable.size(), 4);
    EXPECT_EQ(store.ElementTable[3], (ElementRecord{1, 2, 1, 3, 4.5f, 0}));
    EXPECT_EQ(store.ElementTable[4], noEnds);
    EXPECT_EQ(store.ElementWorkTable[4], noEnds);
    EXPECT_EQ(store.MaterialTable[2].MassDensity, 7.85f);
    EXPECT_EQ(store.MaterialWorkTable[5].MaxElementIndex, 3);

    store.General.ElementCount = 1;
    PrepareElementTables(store);
    ASSERT_EQ(store.ElementTable.size(), 1);
    ASSERT_EQ(store.ElementWorkTable.size(), 1);
    EXPECT_EQ(store.ElementWorkTable[1].RightNode, 7);
    EXPECT_EQ(store.MaterialTable.size(), 5);

    // The elements beyond the lowered count come back as they were.
    store.General.ElementCount = 5;
    PrepareElementTables(store);
    EXPECT_EQ(store.ElementTable[3], (ElementRecord{1, 2, 1, 3, 4.5f, 0}));
    EXPECT_EQ(store.ElementTable[5], noEnds);
}

TEST(CountsInRange, LimitsEachCountAndAMaximumTypedOrReadWhateverTheInput) {
    struct Case {
        int Nodes;
        int Elements;
        int Topology;
        int Maximum;
        bool Derived;
        bool InRange;
    };
    const Case cases[] = {
        {MaxNodeCount, MaxElementCount, Incident, MaxIncidentElementsLimit, false, true},
        {MaxNodeCount + 1, 1, Incident, 2, false, false},
        {1, MaxElementCount + 1, Incident, 2, false, false},
        {1, 1, Incident, MaxIncidentElementsLimit + 1, false, false},
        // A typed maximum is limited in both kinds of input, since it sizes the ways once
        // incident elements are chosen.
        {1, 1, EndNodes, MaxIncidentElementsLimit + 1, false, false},
        {1, 1, EndNodes, MaxIncidentElementsLimit, false, true},
        // One derived from the end nodes is what they need: memory alone limits it.
        {1, 1, EndNodes, 1200, true, true},
        {1, 1, EndNodes, 2 * MaxElementCount, true, true},
        {MaxNodeCount + 1, 1, EndNodes, 2, true, false},
        {-5, -5, Incident, -5, false, true},
    };
    for (const Case& c : cases) {
        GeneralData general;
        general.NodeCount = c.Nodes;
        general.ElementCount = c.Elements;
        general.TopologyInput = c.Topology;
        general.MaxIncidentElements = c.Maximum;
        EXPECT_EQ(CountsInRange(general, c.Derived), c.InRange)
            << c.Nodes << " " << c.Elements << " " << c.Topology << " " << c.Maximum << " "
            << c.Derived;
    }
}

TEST(LoadedFileTopologyStep, IncidentInputDerivesTheEndNodes) {
    ProblemStore store = Prepared(3, 2, Incident, 2);
    store.NodeTable.Ways(1)[0] = {0, 1};
    store.NodeTable.Ways(2)[0] = {1, 2};
    store.NodeTable.Ways(3)[0] = {2, 0};

    LoadedFileTopologyStep(store);

    EXPECT_EQ(store.ElementTable[1], (ElementRecord{1, 2}));
    EXPECT_EQ(store.ElementTable[2], (ElementRecord{2, 3}));
    EXPECT_EQ(store.General.MaxIncidentElements, 2);
}

TEST(LoadedFileTopologyStep, EndNodeInputDerivesTheWaysAndFreshWorkingWays) {
    ProblemStore store = Prepared(4, 8, EndNodes, 3);
    store.ElementTable[1] = {1, 2};
    store.ElementTable[2] = {2, 3};
    store.ElementTable[3] = {2, 4};
    store.NodeWorkTable.Grow(4, 1, NodeRecord{}, model::Way{5, 5});

    LoadedFileTopologyStep(store);

    EXPECT_EQ(store.General.MaxIncidentElements, 4);
    EXPECT_EQ(store.WaysPerNode, 2);
    EXPECT_EQ(Held(store.NodeTable, 2), (Ways{{1, 2}, {0, 3}}));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Held(store.NodeWorkTable, n), (Ways{{-1, -1}, {-1, -1}})) << n;
    }
    // The ways now agree with the maximum, so switching to incident input keeps them.
    store.General.TopologyInput = Incident;
    PrepareNodeTables(store);
    EXPECT_EQ(Held(store.NodeTable, 2), (Ways{{1, 2}, {0, 3}}));
}

// A loaded problem of four nodes: elements 1 (1 to 2), 2 (2 to 3) and 3 (2 to 4), and a fourth
// element (3 to 1) kept beyond the count. In incident-elements input node 2 lists its ways out
// of element order, which deriving them from the end nodes would put in order.
ProblemStore LoadedProblem(int topology) {
    ProblemStore store = Prepared(4, 4, topology, 4);
    store.ElementTable[1] = {1, 2};
    store.ElementTable[2] = {2, 3};
    store.ElementTable[3] = {2, 4};
    store.ElementTable[4] = {3, 1};
    store.General.ElementCount = 3;
    PrepareElementTables(store);
    if (topology == Incident) {
        const Ways ways[] = {
            {{0, 1}, {0, 0}}, {{0, 3}, {1, 2}}, {{2, 0}, {0, 0}}, {{3, 0}, {0, 0}}};
        for (int n = 1; n <= 4; ++n) {
            std::ranges::copy(ways[n - 1], store.NodeTable.Ways(n).begin());
        }
    }
    store.FileLoaded = true;
    return store;
}

// What the step reads and writes.
struct Topology {
    int MaxIncidentElements;
    int WaysPerNode;
    model::NodeRecordTable Nodes;
    model::NodeRecordTable WorkNodes;
    OneBasedTable<ElementRecord> Elements;
    bool operator==(const Topology&) const = default;
};

Topology TopologyOf(const ProblemStore& store) {
    return {store.General.MaxIncidentElements, store.WaysPerNode, store.NodeTable,
            store.NodeWorkTable, store.ElementTable};
}

const MemoryCheck AnySize = [](std::uint64_t) { return true; };

// After any change the step gives what running it in full gives. Each change but the title
// leaves something that only running the step again sets right.
TEST(LoadedFileStep, GivesWhatTheFullStepGivesAfterEveryChange) {
    struct Case {
        const char* Name;
        int Topology;
        void (*Change)(ProblemStore&, LoadedFileStep&);
        bool NeedsTheStep;
    };
    const Case cases[] = {
        {"a title", EndNodes,
         [](ProblemStore& store, LoadedFileStep&) { store.General.ProblemTitle = "Bridge"; },
         false},
        {"a title in incident input", Incident,
         [](ProblemStore& store, LoadedFileStep&) { store.General.ProblemTitle = "Bridge"; },
         false},
        {"one more node", EndNodes,
         [](ProblemStore& store, LoadedFileStep&) {
             store.General.NodeCount = 5;
             PrepareNodeTables(store);
         },
         true},
        {"one more element", EndNodes,
         [](ProblemStore& store, LoadedFileStep&) {
             store.General.ElementCount = 4;
             PrepareElementTables(store);
         },
         true},
        {"a maximum typed over the derived one", EndNodes,
         [](ProblemStore& store, LoadedFileStep&) {
             store.General.MaxIncidentElements = 10;
             PrepareNodeTables(store);
         },
         true},
        {"end nodes chosen", Incident,
         [](ProblemStore& store, LoadedFileStep&) { store.General.TopologyInput = EndNodes; },
         true},
        {"an end node edited in a dialog", EndNodes,
         [](ProblemStore& store, LoadedFileStep& step) {
             store.ElementTable[3].RightNode = 3;
             step.Forget();
         },
         true},
        {"a way edited in a dialog", Incident,
         [](ProblemStore& store, LoadedFileStep& step) {
             store.NodeTable.Ways(4)[0] = {0, 0};
             store.NodeTable.Ways(1)[1] = {3, 0};
             step.Forget();
         },
         true},
    };
    for (const Case& c : cases) {
        ProblemStore store = LoadedProblem(c.Topology);
        LoadedFileStep step;
        step.Run(store, AnySize);
        c.Change(store, step);
        const Topology changed = TopologyOf(store);
        ProblemStore full = store;
        LoadedFileTopologyStep(full);

        step.Run(store, AnySize);

        EXPECT_EQ(TopologyOf(store), TopologyOf(full)) << c.Name;
        EXPECT_EQ(changed != TopologyOf(full), c.NeedsTheStep) << c.Name;
    }
}

// The ways derived are as many as the end nodes need, however many: what they take is known
// before the step runs, and a step that does not fit leaves everything as it was.
TEST(LoadedFileStep, DerivesAsManyWaysAsTheEndNodesNeedOrNothingWhenTheyDoNotFit) {
    ProblemStore store = Prepared(2, 0, EndNodes, 600);
    for (ElementRecord& element : store.ElementTable) {
        element = {.LeftNode = 1, .RightNode = 2};
    }
    store.FileLoaded = true;
    EXPECT_EQ(LoadedFileStepBytes(store), 2ull * 2 * 600 * sizeof(model::Way));
    const Topology before = TopologyOf(store);
    LoadedFileStep step;
    std::uint64_t asked = 0;

    EXPECT_FALSE(step.Run(store, [&asked](std::uint64_t bytes) {
        asked = bytes;
        return false;
    }));
    EXPECT_EQ(asked, LoadedFileStepBytes(store));
    EXPECT_EQ(TopologyOf(store), before);

    EXPECT_TRUE(step.Run(store, AnySize));
    EXPECT_EQ(store.General.MaxIncidentElements, 1200);
    EXPECT_TRUE(CountsInRange(store.General, model::MaximumDerived(store)));
    EXPECT_EQ(LoadedFileStepBytes(store), 0u);  // held now
}

// Values the step reads are compared, the tables' contents are not: a command that may have
// edited them makes the step look again.
TEST(LoadedFileStep, LooksAtTheTablesAgainOnlyAfterForget) {
    ProblemStore store = LoadedProblem(EndNodes);
    LoadedFileStep step;
    step.Run(store, AnySize);
    store.ElementTable[1] = {4, 3};

    step.Run(store, AnySize);
    EXPECT_EQ(Held(store.NodeTable, 3)[0], (model::Way{2, 0}));

    step.Forget();
    step.Run(store, AnySize);
    EXPECT_EQ(Held(store.NodeTable, 3)[0], (model::Way{1, 0}));
    EXPECT_EQ(Held(store.NodeTable, 4)[0], (model::Way{3, 1}));
}

}  // namespace
}  // namespace quillon::app
