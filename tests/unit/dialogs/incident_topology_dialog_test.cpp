#include "dialogs/incident_topology_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "tests/unit/support/dialog_desk.h"

// Problems the dialog cannot make itself but a loaded file or a later change of the counts can
// leave behind.
namespace quillon::dialogs {
namespace {

using namespace incident_topology_dialog;
using model::Way;

constexpr Way NotGiven{-1, -1};

class IncidentTopologyDialogTest : public ::testing::Test, protected DialogDesk {
  protected:
    // Nodes whose tables hold `listed` ways each (the working one `workListed`), with `maximum`
    // incident elements in the general data.
    void Prepare(int nodeCount, int maximum, int listed, int workListed = -1) {
        store_.General.NodeCount = nodeCount;
        store_.General.DofPerNode = 2;
        store_.General.ElementCount = 10;
        store_.General.MaxIncidentElements = maximum;
        store_.NodeTable = model::NodeRecordTable(nodeCount, {}, listed, NotGiven);
        store_.NodeWorkTable =
            model::NodeRecordTable(nodeCount, {}, workListed < 0 ? listed : workListed, NotGiven);
    }
    // Way 2 of the node shows as not given; `pair` is added there.
    void AddMissingWay(ui::Dialog& dialog, int node, const char* pair) {
        ASSERT_TRUE(dialog.UserSelectItem(NodeList, node));
        ASSERT_TRUE(dialog.UserSelectItem(WayList, 2));
        EXPECT_EQ(Text(dialog, PairField), "-1  -1");
        ASSERT_TRUE(dialog.UserSetText(PairField, pair));
        ASSERT_TRUE(dialog.UserClick(Add));
    }
    std::vector<Way> Held(int node) const {
        const std::span<const Way> ways = store_.NodeTable.Ways(node);
        return std::vector<Way>(ways.begin(), ways.end());
    }
    void Run(std::function<void(ui::Dialog&)> steps) {
        DialogDesk::Run(OpenIncidentTopologyDialog, std::move(steps));
    }
};

TEST_F(IncidentTopologyDialogTest, AfterALoadAddMarksACompleteNodeWithAPlus) {
    Prepare(2, 2, 1);
    store_.FileLoaded = true;
    store_.NodeTable.Ways(2)[0] = {3, 0};
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(Text(dialog, ProcessedList, 2), "2");
        for (int node : {1, 2}) {
            ASSERT_TRUE(dialog.UserSelectItem(NodeList, node));
            ASSERT_TRUE(dialog.UserClick(Add));
        }
        EXPECT_EQ(Text(dialog, ProcessedList, 1), "-");
        EXPECT_EQ(Text(dialog, ProcessedList, 2), "2+");
        ASSERT_TRUE(dialog.UserClick(Save));
    });
    EXPECT_EQ(person_.Messages, std::vector<std::string>{"Way Not Completed:1"});
    EXPECT_EQ(store_.NodeTopologyMark, 2);
}

// A file read with a smaller maximum leaves tables holding fewer ways than the dialog walks: the
// missing ways show and count as not given, and a way written there makes the table hold more.
// Ways past the maximum wait in the table; the working table may hold fewer than the committed.
TEST_F(IncidentTopologyDialogTest, WaysPastThoseATableHoldsAreNotGiven) {
    Prepare(2, 4, 1);
    store_.NodeTable.Ways(1)[0] = {1, 0};
    store_.NodeTable.Ways(2)[0] = {2, 0};
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(Text(dialog, ProcessedList, 2), "-");
        AddMissingWay(dialog, 2, "0 3");
        ASSERT_TRUE(dialog.UserClick(Save));
    });
    EXPECT_EQ(Held(1), (std::vector<Way>{{1, 0}, NotGiven}));
    EXPECT_EQ(Held(2), (std::vector<Way>{{2, 0}, {0, 3}}));

    Prepare(2, 4, 3, 1);
    store_.NodeTable.Ways(1)[0] = {1, 0};
    const Way node2[] = {{2, 0}, {0, 3}, {7, 8}};
    std::ranges::copy(node2, store_.NodeTable.Ways(2).begin());
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(Text(dialog, ProcessedList, 1), "-");
        EXPECT_EQ(Text(dialog, ProcessedList, 2), "2");
        AddMissingWay(dialog, 1, "5 6");
        ASSERT_TRUE(dialog.UserSelectItem(NodeList, 2));
        ASSERT_TRUE(dialog.UserSetText(PairField, "0 4"));
        ASSERT_TRUE(dialog.UserClick(Add));
        ASSERT_TRUE(dialog.UserClick(Save));
        EXPECT_EQ(Text(dialog, ProcessedList, 1), "1 +");
        EXPECT_EQ(Text(dialog, ProcessedList, 2), "2 +");
    });
    EXPECT_TRUE(person_.Messages.empty());
    EXPECT_EQ(Held(1), (std::vector<Way>{{1, 0}, {5, 6}, NotGiven}));
    EXPECT_EQ(Held(2), (std::vector<Way>{{2, 0}, {0, 4}, {7, 8}}));
    EXPECT_TRUE(store_.ProblemChanged);
}

// Way numbers are never cut: with a hundred ways the last is named whole, in either language.
TEST_F(IncidentTopologyDialogTest, AddNamesEveryIncompleteWayByItsWholeNumber) {
    struct Case {
        const char* Language;
        std::vector<std::string> Messages;
    };
    const Case cases[] = {
        {"English", {"Way Not Completed:10", "Way Not Completed:100"}},
        {"Romanian", {"Drum necompletat:10", "Drum necompletat:100"}},
    };
    for (const Case& c : cases) {
        Prepare(1, 200, 100);
        language_ = c.Language;
        person_.Messages.clear();
        std::ranges::fill(store_.NodeTable.Ways(1), Way{0, 0});
        store_.NodeTable.Ways(1)[99] = Way{4, -1};
        store_.NodeTable.Ways(1)[9] = Way{-2, 1};
        Run([&](ui::Dialog& dialog) {
            EXPECT_EQ(toolkit_.GetInteger(dialog, WayList, ui::ITEM_COUNT), 100);
            EXPECT_EQ(Text(dialog, WayList, 100), "100");
            ASSERT_TRUE(dialog.UserSelectItem(NodeList, 1));
            ASSERT_TRUE(dialog.UserClick(Add));
            ASSERT_TRUE(dialog.UserClick(Save));
            EXPECT_EQ(Text(dialog, ProcessedList, 1), "1 -");
        });
        EXPECT_EQ(person_.Messages, c.Messages) << c.Language;
        EXPECT_EQ(store_.NodeTable.Ways(1)[9], (Way{-2, 1}));
    }
}

// A mark read from a file may name nodes the tables do not hold: SAVE stops at the last one.
TEST_F(IncidentTopologyDialogTest, SaveStaysWithinTheNodesListed) {
    Prepare(3, 2, 1);
    store_.General.NodeCount = 5;
    store_.NodeTopologyMark = 9;
    Run([&](ui::Dialog& dialog) {
        EXPECT_EQ(toolkit_.GetInteger(dialog, NodeList, ui::ITEM_COUNT), 3);
        ASSERT_TRUE(dialog.UserSelectItem(NodeList, 3));
        ASSERT_TRUE(dialog.UserSelectItem(WayList, 1));
        ASSERT_TRUE(dialog.UserClick(Zeros));
        ASSERT_TRUE(dialog.UserClick(Save));
        EXPECT_EQ(Text(dialog, ProcessedList, 3), "3 +");
    });
    EXPECT_EQ(Held(3), (std::vector<Way>{{0, 0}}));
    EXPECT_EQ(store_.NodeTopologyMark, 9);
}

}  // namespace
}  // namespace quillon::dialogs
