#include "ui/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::ui {
namespace {

ItemList Numbered(int count) {
    ItemList items;
    items.Produce(count, [](int item) { return std::to_string(item); });
    return items;
}

// What a view that last looked at a revision must redo: single changes item by item, each
// once, a reread of all as all texts, and a replacement or more changes than are kept as a
// reload.
TEST(ItemList, TellsAViewWhatChangedSinceItLooked) {
    ItemList items = Numbered(100);
    const std::uint64_t opened = items.Revision();
    EXPECT_FALSE(items.ChangesSince(opened).Reload);
    EXPECT_TRUE(items.ChangesSince(opened).Items.empty());
    EXPECT_TRUE(items.ChangesSince(opened - 1).Reload) << "before the source came";

    items.Set(5, "5 +");
    items.Set(9, "9 +");
    items.Set(5, "5 ++");
    items.Set(101, "beyond: ignored");
    const std::uint64_t edited = items.Revision();
    EXPECT_EQ(items.ChangesSince(opened).Items, (std::vector<int>{5, 9}));
    EXPECT_FALSE(items.ChangesSince(opened).AllTexts);

    items.Add("added");
    EXPECT_EQ(items.ChangesSince(edited).Items, std::vector<int>{101});
    EXPECT_EQ(items.Count(), 101);

    const std::uint64_t added = items.Revision();
    items.RereadAll();
    EXPECT_TRUE(items.ChangesSince(added).AllTexts);
    EXPECT_FALSE(items.ChangesSince(added).Reload);
    EXPECT_EQ(items.Text(5), "5") << "rereading drops kept texts";
    EXPECT_EQ(items.Text(101), "") << "an added item is none of the source's";

    const std::uint64_t reread = items.Revision();
    for (int item = 1; item <= 100; ++item) {
        for (int again = 0; again < 3; ++again) {
            items.Set(item, "again");
        }
    }
    EXPECT_TRUE(items.ChangesSince(reread).Reload) << "more single changes than are kept";
    EXPECT_FALSE(items.ChangesSince(items.Revision()).Reload);

    items.Reset(3);
    EXPECT_TRUE(items.ChangesSince(reread).Reload);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Text(2), "");
}

}  // namespace
}  // namespace quillon::ui
