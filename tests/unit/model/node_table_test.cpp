#include "model/node_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::model {
namespace {

using Ways = std::vector<Way>;

Ways Held(const NodeRecordTable& table, int node) {
    return Ways(table.Ways(node).begin(), table.Ways(node).end());
}

// Node n gets X = n and ways (n, k) for k = 1..WaysHeld(), so that every moved way shows where
// it came from.
void Enter(NodeRecordTable& table) {
    for (int n = 1; n <= table.size(); ++n) {
        table[n].Coordinate[0] = static_cast<float>(n);
        for (int k = 1; k <= table.WaysHeld(); ++k) {
            table.Ways(n)[static_cast<std::size_t>(k - 1)] = {n, k};
        }
    }
}

TEST(NodeRecordTable, CountsAndWaysGoDownAndUpWithoutLosingAWay) {
    NodeRecordTable table(3, NodeRecord{}, 2, WayNotGiven);
    Enter(table);
    NodeRecord blank;
    blank.Coordinate.fill(9.5f);

    // Fewer records and fewer ways: nothing moves, the ways held stay as many.
    table.Grow(1, 1, blank, WayNotGiven);
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.held(), 3);
    EXPECT_EQ(table.WaysHeld(), 2);
    EXPECT_EQ(Held(table, 1), (Ways{{1, 1}, {1, 2}}));

    // More records and more ways at once: the block is laid out anew around the kept ways.
    table.Grow(5, 4, blank, Way{0, 0});
    ASSERT_EQ(table.size(), 5);
    EXPECT_EQ(table.WaysHeld(), 4);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(table[n].Coordinate[0], static_cast<float>(n)) << n;
        EXPECT_EQ(Held(table, n), (Ways{{n, 1}, {n, 2}, {0, 0}, {0, 0}})) << n;
    }
    for (int n = 4; n <= 5; ++n) {
        EXPECT_EQ(table[n], blank) << n;
        EXPECT_EQ(Held(table, n), Ways(4, Way{0, 0})) << n;
    }

    // More records only: the new ones get as many ways as the others hold.
    table.Grow(6, 2, blank, WayNotGiven);
    EXPECT_EQ(table.WaysHeld(), 4);
    EXPECT_EQ(Held(table, 6), Ways(4, WayNotGiven));
    EXPECT_EQ(Held(table, 3), (Ways{{3, 1}, {3, 2}, {0, 0}, {0, 0}}));
}

// Laid anew for more records, the block keeps only as many ways per record as the ways asked for
// and the ways given need, in any record held, those out of sight included.
TEST(NodeRecordTable, GrowingForMoreRecordsDropsWaysNeverGiven) {
    NodeRecordTable table(3, NodeRecord{}, 6, WayNotGiven);
    table.Ways(3)[3] = {3, 4};
    table.Grow(2, 1, NodeRecord{}, WayNotGiven);
    EXPECT_EQ(table.WaysHeld(), 6);  // nothing grows, so nothing moves

    EXPECT_EQ(table.WaysAfterReshape(4, 1), 4);
    table.Grow(4, 1, NodeRecord{}, WayNotGiven);
    EXPECT_EQ(table.WaysHeld(), 4);
    EXPECT_EQ(Held(table, 3), (Ways{WayNotGiven, WayNotGiven, WayNotGiven, {3, 4}}));
    EXPECT_EQ(Held(table, 4), Ways(4, WayNotGiven));

    NodeRecordTable neverGiven(2, NodeRecord{}, 500, WayNotGiven);
    neverGiven.Grow(3, 2, NodeRecord{}, WayNotGiven);
    EXPECT_EQ(neverGiven.WaysHeld(), 2);
    EXPECT_EQ(Held(neverGiven, 1), Ways(2, WayNotGiven));
}

// The preparation takes the room of both node tables before it changes either: a table given
// room but never reshaped is as it was, and a reshape after room is a growth.
TEST(NodeRecordTable, RoomTakenAndDroppedChangesNothing) {
    NodeRecordTable table(2, NodeRecord{}, 1, WayNotGiven);
    Enter(table);
    const NodeRecordTable entered = table;

    table.Reserve(1000, 7);
    table.Unreserve();
    EXPECT_EQ(table, entered);

    NodeRecordTable grown = entered;
    grown.Grow(4, 3, NodeRecord{}, WayNotGiven);
    table.Reserve(4, 3);
    table.Reshape(4, 3, NodeRecord{}, WayNotGiven);
    EXPECT_EQ(table, grown);
    EXPECT_EQ(Held(table, 2), (Ways{{2, 1}, WayNotGiven, WayNotGiven}));
}

// A table without ways, as an end-node file leaves it, gets its first ways for every node.
TEST(NodeRecordTable, ATableWithoutWaysGetsThemForEveryNode) {
    NodeRecordTable table(3);
    EXPECT_EQ(table.WaysHeld(), 0);
    EXPECT_TRUE(table.Ways(3).empty());

    table.Grow(3, 2, NodeRecord{}, WayNotGiven);
    table.Ways(2)[1] = {4, 5};
    EXPECT_EQ(Held(table, 1), Ways(2, WayNotGiven));
    EXPECT_EQ(Held(table, 2), (Ways{WayNotGiven, {4, 5}}));
    EXPECT_EQ(Held(table, 3), Ways(2, WayNotGiven));
}

}  // namespace
}  // namespace quillon::model
