/*
 * Drives the end-nodes dialog headlessly through a scripted person, starting from stores that a
 * loaded file could leave behind. Each test sets the counts and both element tables, runs the
 * dialog with steps, and checks the processed list during the run and the store after DONE.
 */
#include "dialogs/end_nodes_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/unit/support/dialog_desk.h"

// States the dialog cannot make itself but a loaded file can leave behind.
namespace quillon::dialogs {
namespace {

using namespace end_nodes_dialog;

class EndNodesDialogTest : public ::testing::Test, protected DialogDesk {
  protected:
    void Prepare(int elementCount, int committedSize, int workSize) {
        store_.General.NodeCount = 9;
        store_.General.ElementCount = elementCount;
        // Both ends at -1 is the state the tests use for an element not yet entered; every row of
        // both tables starts that way.
        const model::ElementRecord notEntered{.LeftNode = -1, .RightNode = -1};
        // The two table sizes are set apart from elementCount so that a test can put the count and
        // the tables out of step.
        store_.ElementTable = model::OneBasedTable<model::ElementRecord>(committedSize, notEntered);
        store_.ElementWorkTable = model::OneBasedTable<model::ElementRecord>(workSize, notEntered);
    }
    void Run(std::function<void(ui::Dialog&)> steps) {
        DialogDesk::Run(OpenEndNodesDialog, std::move(steps));
    }
    // Items are read from 1 up to the item count, so index i of the result holds element i+1.
    std::vector<std::string> Processed(const ui::Dialog& dialog) const {
        std::vector<std::string> items;
        for (int item = 1; item <= toolkit_.GetInteger(dialog, ProcessedList, ui::ITEM_COUNT);
             ++item) {
            items.push_back(Text(dialog, ProcessedList, item));
        }
        return items;
    }
};

TEST_F(EndNodesDialogTest, AfterALoadAnAddedElementShowsAPlusRightAfterItsNumber) {
    Prepare(12, 12, 12);
    store_.FileLoaded = true;
    store_.ElementTable[3] = {.LeftNode = 0, .RightNode = 0};  // given as none: complete here
    store_.ElementTable[11] = {.LeftNode = 4, .RightNode = -1};
    Run([&](ui::Dialog& dialog) {
        // Index 2 is element 3, shown whole as "3"; element 11 has one end still -1 and shows "-".
        EXPECT_EQ(Processed(dialog)[2], "3");
        EXPECT_EQ(Processed(dialog)[10], "-");
        for (int element : {3, 11, 12}) {
            ASSERT_TRUE(dialog.UserSelectItem(ElementList, element));
            ASSERT_TRUE(dialog.UserSetText(EndNodesField, "5 6"));
            ASSERT_TRUE(dialog.UserClick(Add));
        }
        // After a load, Add shows the number directly followed by "+"; after Save the same element
        // reads "11 +", with a space.
        EXPECT_EQ(Processed(dialog)[2], "3+");
        EXPECT_EQ(Processed(dialog)[10], "11+");
        EXPECT_EQ(Processed(dialog)[11], "12+");
        ASSERT_TRUE(dialog.UserClick(Save));
        EXPECT_EQ(Processed(dialog)[10], "11 +");
    });
    // The mark is expected at 12, the highest element added.
    EXPECT_EQ(store_.ElementTopologyMark, 12);
    EXPECT_EQ(store_.ElementTable[11].RightNode, 6);
    EXPECT_TRUE(person_.Messages.empty());
}

// A loaded file may leave the count, the tables and the mark out of step; only the elements both
// tables hold are offered, read or written.
TEST_F(EndNodesDialogTest, ElementsBeyondEitherTableAreNeitherOfferedNorTouched) {
    // Count 6, committed table 4, working table 3: the dialog is expected to list 3 elements, as
    // many as the smaller table holds.
    Prepare(6, 4, 3);
    store_.ElementTopologyMark = 6;
    store_.ElementTable[4] = {.LeftNode = 2, .RightNode = 2};
    store_.ElementWorkTable[2] = {.LeftNode = 1, .RightNode = 2};
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(toolkit_.GetInteger(dialog, ElementList, ui::ITEM_COUNT), 3);
        EXPECT_EQ(Processed(dialog), (std::vector<std::string>{"-", "-", "-"}));
        ASSERT_TRUE(dialog.UserSelectItem(ElementList, 3));
        ASSERT_TRUE(dialog.UserSetText(EndNodesField, "7 8"));
        ASSERT_TRUE(dialog.UserClick(Save));
        EXPECT_EQ(Processed(dialog), (std::vector<std::string>{" -", " -", "3 +"}));
    });
    // Element 4 lies past the working table, so its 2 stays as prepared.
    EXPECT_EQ(store_.ElementTable[3].LeftNode, 7);
    EXPECT_EQ(store_.ElementTable[4].LeftNode, 2);
    EXPECT_EQ(store_.ElementTopologyMark, 6);
    EXPECT_TRUE(store_.ProblemChanged);
}

}  // namespace
}  // namespace quillon::dialogs
