/*
 * Tests the two-way conversion between element end nodes and per-node lists of ways, where a way's
 * LeftElement arrives at the node and its RightElement leaves it. DeriveWays fills the ways from
 * the end nodes. It sets MaxIncidentElements to twice the largest count on one side of any node,
 * and WaysPerNode to that count. DeriveEndNodes goes back, writing only the ends that some way in
 * use names. Problem, GiveWays and InUse build and read the stores, and EndNodesByTripleLoop
 * restates the conversion as a plain reference. Randomized tests check DeriveEndNodes against it,
 * and check the round trip through both directions.
 */
#include "model/topology_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "model/record_checks.h"

namespace quillon::model {
namespace {

using Ways = std::vector<Way>;

// A problem whose node and element tables match its counts, every element still without ends.
ProblemStore Problem(int nodes, int elements, int maxIncident) {
    ProblemStore store;
    store.General.NodeCount = nodes;
    store.General.ElementCount = elements;
    store.General.MaxIncidentElements = maxIncident;
    store.NodeTable = model::NodeRecordTable(nodes);
    // Both ends start at -1, which DeriveWays does not count as a node; DeriveEndNodes overwrites
    // an end only where a way names the element, so the tests can tell written ends from untouched
    // ones.
    store.ElementTable = OneBasedTable<ElementRecord>(elements, ElementRecord{-1, -1});
    return store;
}

// The ways a converted node has in use; its table may hold more, kept for a larger maximum.
Ways InUse(const ProblemStore& store, int node) {
    // WaysInUse cuts the stored ways down to WaysPerNode, so slots past it, like the third {7, 7}
    // of node 3 in the first test, are never compared.
    const auto ways = WaysInUse(store.NodeTable.Ways(node), store.WaysPerNode);
    return Ways(ways.begin(), ways.end());
}

// Gives the node these first ways; the table holds at least as many for every node, those not
// given here as not given.
void GiveWays(ProblemStore& store, int node, const Ways& ways) {
    // The fill {-1, -1} names no element on either side, so DeriveEndNodes passes over these
    // slots, and they differ from the 0 that DeriveWays writes for an empty side.
    store.NodeTable.Grow(store.NodeTable.size(), static_cast<int>(ways.size()), NodeRecord{},
                         Way{-1, -1});
    // Copies into the front of the node's span, which the Grow above has made at least ways.size()
    // long.
    std::ranges::copy(ways, store.NodeTable.Ways(node).begin());
}

// Left and right node of every element in table order, so whole tables compare as one vector.
std::vector<std::pair<int, int>> EndNodes(const ProblemStore& store) {
    std::vector<std::pair<int, int>> ends;
    for (const ElementRecord& element : store.ElementTable) {
        ends.emplace_back(element.LeftNode, element.RightNode);
    }
    return ends;
}

// The conversion exactly as first written down: every element against every way of every node.
void EndNodesByTripleLoop(ProblemStore& store) {
    // Integer division: an odd maximum such as 9 gives 4 ways, and any maximum below 2, including
    // the random test's negative ones, gives 0 or less, so the k loop reads no way.
    const int waysPerNode = store.General.MaxIncidentElements / 2;
    // Indexes both tables by the counts, so it is only run where the counts match the tables, as
    // in the random test.
    for (int i = 1; i <= store.General.ElementCount; ++i) {
        for (int j = 1; j <= store.General.NodeCount; ++j) {
            const std::span<const Way> ways = store.NodeTable.Ways(j);
            // Stops at the stored width too, so a node holding fewer ways than the maximum is read
            // only as far as it goes.
            for (int k = 1; k <= waysPerNode && k <= static_cast<int>(ways.size()); ++k) {
                // A LeftElement arrives at node j, making j that element's right end; a
                // RightElement leaves j, making j its left end.
                if (ways[k - 1].LeftElement == i) {
                    // Nodes run upward and each match overwrites, so when several nodes name one
                    // element on the same side, the highest-numbered node wins.
                    store.ElementTable[i].RightNode = j;
                }
                if (ways[k - 1].RightElement == i) {
                    store.ElementTable[i].LeftNode = j;
                }
            }
        }
    }
}

TEST(DeriveWays, ArrivalsBecomeLeftAndDeparturesRightElementsInElementOrder) {
    ProblemStore store = Problem(4, 3, 0);
    store.ElementTable[1] = {1, 2};
    store.ElementTable[2] = {2, 3};
    store.ElementTable[3] = {2, 4};
    GiveWays(store, 3, {{7, 7}, {7, 7}, {7, 7}});  // whatever was in use goes

    DeriveWays(store);

    // Node 2 receives element 1 and sends elements 2 and 3, so the most on one side is 2, the
    // maximum is 2 * 2 = 4 and WaysPerNode is 2. Arrivals fill LeftElement and departures fill
    // RightElement, each in element order, and an empty side reads 0.
    EXPECT_EQ(store.General.MaxIncidentElements, 4);
    EXPECT_EQ(store.WaysPerNode, 2);
    EXPECT_EQ(InUse(store, 1), (Ways{{0, 1}, {0, 0}}));
    EXPECT_EQ(InUse(store, 2), (Ways{{1, 2}, {0, 3}}));
    EXPECT_EQ(InUse(store, 3), (Ways{{2, 0}, {0, 0}}));
    EXPECT_EQ(InUse(store, 4), (Ways{{3, 0}, {0, 0}}));
}

TEST(DeriveWays, CountsOnlyEndNodesThatNameANodeOfTheTable) {
    ProblemStore store = Problem(3, 5, 0);
    store.ElementTable[1] = {1, 2};
    store.ElementTable[2] = {-1, 2};  // not entered yet
    store.ElementTable[3] = {0, 9};
    store.ElementTable[4] = {3, 3};  // both ends at one node
    store.ElementTable[5] = {1, 4};
    store.General.NodeCount = 4;  // one more node than the table holds

    DeriveWays(store);

    // Element 2's -1 and element 3's 0 and 9 name no node of the table. Element 5's right end 4 is
    // within NodeCount but past the three-node table, so it is not counted either. Node 1 still
    // sends 1 and 5, and node 2 receives 1 and 2, giving 2 * 2 = 4.
    EXPECT_EQ(store.General.MaxIncidentElements, 4);
    EXPECT_EQ(InUse(store, 1), (Ways{{0, 1}, {0, 5}}));
    EXPECT_EQ(InUse(store, 2), (Ways{{1, 0}, {2, 0}}));
    // Element 4 both arrives at and leaves node 3, so it fills both sides of a single way.
    EXPECT_EQ(InUse(store, 3), (Ways{{4, 4}, {0, 0}}));
}

TEST(DeriveWays, WithoutNodesOrElementsTheMaximumIsZero) {
    ProblemStore noElements = Problem(2, 0, 6);
    GiveWays(noElements, 1, {{1, 2}});
    DeriveWays(noElements);
    // With no elements, the 6 set by Problem falls to 0 and no way is in use.
    EXPECT_EQ(noElements.General.MaxIncidentElements, 0);
    EXPECT_TRUE(InUse(noElements, 1).empty());

    // Without nodes nothing is converted: the ways stay as they are.
    ProblemStore noNodes = Problem(2, 1, 6);
    GiveWays(noNodes, 1, {{1, 2}});
    noNodes.ElementTable[1] = {1, 2};
    // NodeCount is 0 while the table still holds two nodes, so the check below reads node 1's
    // stored ways directly rather than through InUse.
    noNodes.General.NodeCount = 0;
    DeriveWays(noNodes);
    EXPECT_EQ(noNodes.General.MaxIncidentElements, 0);
    EXPECT_EQ(noNodes.WaysPerNode, 0);
    EXPECT_EQ(Ways(noNodes.NodeTable.Ways(1).begin(), noNodes.NodeTable.Ways(1).end()),
              (Ways{{1, 2}}));
}

TEST(CountElementsAtNodes, CountsEachSideOfTheElementsTakenAtTheNodesNamed) {
    ProblemStore store = Problem(4, 6, 0);
    const std::pair<int, int> ends[] = {{1, 2}, {1, 3}, {1, 4}, {2, 4}, {0, 4}, {3, 4}};
    for (int e = 1; e <= 6; ++e) {
        store.ElementTable[e] = {ends[e - 1].first, ends[e - 1].second};
    }
    // whole keeps only elements whose ends EndNodesGiven accepts for four nodes; element 5, with
    // its node 0, fails it, which lowers node 4's arrivals from 4 to 3.
    const auto any = [](const ElementRecord&) { return true; };
    const auto whole = [](const ElementRecord& element) { return EndNodesGiven(element, 4); };
    struct Case {
        const char* Name;
        int Nodes;
        int LastElement;
        std::function<bool(const ElementRecord&)> Counted;
        int Most;
    };
    const Case cases[] = {
        {"four arrive at node 4", 4, 6, any, 4},
        {"element 5 has one end only", 4, 6, whole, 3},
        {"node 4 is not among the nodes: three leave node 1", 3, 6, any, 3},
        {"elements 1 and 2 leave node 1", 4, 2, any, 2},
        {"no element", 4, 0, any, 0},
        {"elements past the table are not there", 4, 9, any, 4},
    };
    for (const Case& c : cases) {
        // The last case asks for elements up to 9 with a table of 6; counting stops at the table
        // and still finds node 4's 4 arrivals.
        EXPECT_EQ(CountElementsAtNodes(store, c.Nodes, c.LastElement, c.Counted).Most, c.Most)
            << c.Name;
    }
    const ElementsAtNodes at = CountElementsAtNodes(store, 4, 6, any);
    // Index 0 is unused and stays 0 even though element 5 leaves node 0. Arriving[4] is 4 from
    // elements 3 to 6 and Leaving[1] is 3 from elements 1 to 3, so Most, the larger over both
    // sides, is 4.
    EXPECT_EQ(at.Arriving, (std::vector<int>{0, 0, 1, 1, 4}));
    EXPECT_EQ(at.Leaving, (std::vector<int>{0, 3, 1, 1, 0}));
    // WaysDerived gives the same Most for the whole store, and DeriveWays stores it as
    // WaysPerNode.
    EXPECT_EQ(WaysDerived(store), 4);
    DeriveWays(store);
    EXPECT_EQ(store.WaysPerNode, 4);
}

TEST(DeriveEndNodes, ALeftElementArrivesAndARightElementLeaves) {
    ProblemStore store = Problem(3, 2, 2);
    GiveWays(store, 2, {{1, 2}});

    // A maximum of 2 leaves one way per node. Node 2's {1, 2} makes node 2 element 1's right end
    // and element 2's left end; nodes 1 and 3 hold {-1, -1}, so the other ends keep their -1.
    DeriveEndNodes(store);

    EXPECT_EQ(store.ElementTable[1].RightNode, 2);
    EXPECT_EQ(store.ElementTable[2].LeftNode, 2);
    EXPECT_EQ(store.ElementTable[1].LeftNode, -1);
    EXPECT_EQ(store.ElementTable[2].RightNode, -1);
}

TEST(DeriveEndNodes, HighestNodeWinsAndUnnamedElementsKeepTheirEnds) {
    ProblemStore store = Problem(5, 4, 4);
    GiveWays(store, 1, {{0, 1}, {0, 0}});
    GiveWays(store, 2, {{1, 0}, {0, 1}});
    GiveWays(store, 3, {{-1, -1}, {2, 2}});        // one element on both sides
    GiveWays(store, 4, {{0, 0}, {0, 0}, {4, 4}});  // way 3 is beyond the maximum
    GiveWays(store, 5, {{1, 99}, {0, -1}});
    store.ElementTable[3] = {7, 8};
    store.ElementTable[4] = {6, 6};

    DeriveEndNodes(store);

    // Element 1 leaves nodes 1 and 2 and arrives at nodes 2 and 5, so the highest node on each
    // side gives (2, 5). Node 4's third way is past the two ways of maximum 4, and node 5's 99 and
    // -1 name no element. Elements 3 and 4 are named by no way in use, so they keep their ends,
    // even 6, 7 and 8, which are past the nodes.
    EXPECT_EQ(EndNodes(store), (std::vector<std::pair<int, int>>{{2, 5}, {3, 3}, {7, 8}, {6, 6}}));
}

TEST(DeriveEndNodes, StaysWithinTablesSmallerThanTheCounts) {
    ProblemStore store = Problem(2, 2, 4);
    GiveWays(store, 2, {{2, 1}});  // shorter than the maximum asks for
    store.General.NodeCount = 5;
    store.General.ElementCount = 5;

    // The counts of 5 exceed tables of two nodes and two elements, and node 2 holds one way where
    // the maximum allows two. The walk stops at each table's end and reads {2, 1} as element 2
    // arriving and element 1 leaving.
    DeriveEndNodes(store);

    EXPECT_EQ(EndNodes(store), (std::vector<std::pair<int, int>>{{2, -1}, {-1, 2}}));
}

// Random topologies with lists of any length, numbers in and beyond range and odd or negative
// maxima: the node-by-node walk must end every element where the triple loop does.
TEST(DeriveEndNodes, AgreesWithTheTripleLoopOnRandomTopologies) {
    // The fixed seed makes a failing round repeat. Element numbers run from -1 to two past the
    // count, and the starting ends are random too, so both written and kept ends are compared.
    std::mt19937 random(20240611);
    const auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        const int nodes = uniform(1, 12);
        const int elements = uniform(1, 12);
        ProblemStore store = Problem(nodes, elements, uniform(-3, 9));
        for (int node = 1; node <= nodes; ++node) {
            Ways ways(static_cast<std::size_t>(uniform(0, 5)));
            for (Way& way : ways) {
                way = {uniform(-1, elements + 2), uniform(-1, elements + 2)};
            }
            GiveWays(store, node, ways);
        }
        for (ElementRecord& element : store.ElementTable) {
            element.LeftNode = uniform(-1, nodes);
            element.RightNode = uniform(-1, nodes);
        }
        // The copy starts from the same ends, so the two conversions must agree on what they
        // overwrite and on what they leave.
        ProblemStore expected = store;

        DeriveEndNodes(store);
        EndNodesByTripleLoop(expected);

        ASSERT_EQ(EndNodes(store), EndNodes(expected)) << "round " << round;
    }
}

// Ways derived from complete end nodes lead back to exactly those end nodes.
TEST(TopologyConversion, WaysFromEndNodesGiveTheSameEndNodesBack) {
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        const int nodes = std::uniform_int_distribution<int>(1, 10)(random);
        const int elements = std::uniform_int_distribution<int>(1, 15)(random);
        std::uniform_int_distribution<int> anyNode(1, nodes);
        ProblemStore store = Problem(nodes, elements, 0);
        for (ElementRecord& element : store.ElementTable) {
            element.LeftNode = anyNode(random);
            element.RightNode = anyNode(random);
        }
        const auto entered = EndNodes(store);

        // Each element arrives once at its right node and leaves once at its left node. After its
        // ends are cleared to -1, each end is written by exactly one way, and no other node can
        // overwrite it.
        DeriveWays(store);
        for (ElementRecord& element : store.ElementTable) {
            element = {-1, -1};
        }
        DeriveEndNodes(store);

        ASSERT_EQ(EndNodes(store), entered) << "round " << round;
    }
}

}  // namespace
}  // namespace quillon::model
