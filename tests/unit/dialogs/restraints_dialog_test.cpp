/*
 * Tests the restraints dialog through DialogDesk, using store states that the dialog itself never
 * produces. Prepare takes the node count and the table size separately, so the tables can be made
 * smaller than the count. It must run before Run opens the dialog. Each test then checks the shown
 * texts and list sizes while the dialog is open, and the stored flags and count after it has
 * closed.
 */
#include "dialogs/restraints_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/unit/support/dialog_desk.h"

// Problems the dialog cannot make itself but a loaded file or a later change of the counts can
// leave behind.
namespace quillon::dialogs {
namespace {

using namespace restraints_dialog;
// These three controls are the direction lists of X, Y and Z. They are used both for selecting a
// flag and for reading the shown text.
constexpr int X = Directions[0];
constexpr int Y = Directions[1];
constexpr int Z = Directions[2];

class RestraintsDialogTest : public ::testing::Test, protected DialogDesk {
  protected:
    void Prepare(int nodeCount, int tableSize, int dofPerNode) {
        store_.General.NodeCount = nodeCount;
        store_.General.DofPerNode = dofPerNode;
        store_.NodeTable = model::NodeRecordTable(tableSize);
        store_.NodeWorkTable = model::NodeRecordTable(tableSize);
    }
    void Run(std::function<void(ui::Dialog&)> steps) {
        DialogDesk::Run(OpenRestraintsDialog, std::move(steps));
    }
};

// The shown count is taken from the nodes that have a non-zero flag (nodes 1 and 3), never from
// the stored RestrainedNodeCount of -2.
TEST_F(RestraintsDialogTest, TheCountIsAlwaysThatOfTheListedNodes) {
    Prepare(3, 3, 2);
    store_.NodeTable[1].Restraint = {1, 0, 0};
    store_.NodeTable[3].Restraint = {0, 1, 0};
    store_.General.RestrainedNodeCount = -2;  // out of step: never shown
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(Text(dialog, RestrainedCount), "   2");
        EXPECT_EQ(toolkit_.GetInteger(dialog, ProcessedNodes, ui::ITEM_COUNT), 2);
        // Each round removes the first listed node and expects the count to drop to `left`. After
        // a removal the count is shown without the leading blanks it had on opening.
        for (int left : {1, 0}) {
            ASSERT_TRUE(dialog.UserSelectItem(ProcessedNodes, 1));
            ASSERT_TRUE(dialog.UserClick(Remove));
            EXPECT_EQ(Text(dialog, RestrainedCount), std::to_string(left));
            EXPECT_EQ(toolkit_.GetInteger(dialog, ProcessedNodes, ui::ITEM_COUNT), left);
        }
    });
    // After both removals the stored count has been brought back in step, and each flag is zero.
    EXPECT_EQ(store_.General.RestrainedNodeCount, 0);
    EXPECT_EQ(store_.NodeTable[1].Restraint, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(store_.NodeTable[3].Restraint, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(person_.Messages.empty());
}

TEST_F(RestraintsDialogTest, NodesBeyondTheTablesAreNeitherOfferedNorTouched) {
    Prepare(5, 3, 3);
    Run([&](ui::Dialog& dialog) {
        // The node count says 5, but only the 3 nodes the tables hold are offered.
        EXPECT_EQ(toolkit_.GetInteger(dialog, SupportNodes, ui::ITEM_COUNT), 3);
        ASSERT_TRUE(dialog.UserSelectItem(SupportNodes, 3));
        // Selecting item 2 of the Z list stores the flag 1 in Restraint[2], as the check after the
        // run shows.
        ASSERT_TRUE(dialog.UserSelectItem(Z, 2));
        ASSERT_TRUE(dialog.UserClick(Add));
        EXPECT_EQ(Text(dialog, RestrainedCount), "1");
    });
    EXPECT_EQ(store_.NodeTable.size(), 3);
    EXPECT_EQ(store_.NodeTable[3].Restraint, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(store_.General.RestrainedNodeCount, 1);
}

// Flags of 2 and -1 both show as "Fixed". Opening the dialog and selecting the node leaves them
// unchanged in the table.
TEST_F(RestraintsDialogTest, AnyNonZeroFlagShowsAsFixedAndIsKeptAsItIs) {
    Prepare(2, 2, 3);
    store_.NodeTable[2].Restraint = {2, 0, -1};
    store_.General.RestrainedNodeCount = 1;
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(toolkit_.GetText(dialog, ProcessedNodes, 1), "2");
        ASSERT_TRUE(dialog.UserSelectItem(ProcessedNodes, 1));
        EXPECT_EQ(Text(dialog, X), "Fixed");
        EXPECT_EQ(Text(dialog, Y), "Free");
        EXPECT_EQ(Text(dialog, Z), "Fixed");
    });
    EXPECT_EQ(store_.NodeTable[2].Restraint, (std::array<int, 3>{2, 0, -1}));
}

}  // namespace
}  // namespace quillon::dialogs
