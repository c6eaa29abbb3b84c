/*
 * Checks the problem store and two helpers it relies on. A default store holds an empty new
 * problem, and OneBasedTable numbers its records from one while iterating them in order.
 * CutToWidth cuts a text to a field width counted in characters, not bytes.
 */
#include "model/problem_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::model {
namespace {

TEST(ProblemStoreTest, StartsWithTheDefaultsOfANewProblem) {
    const ProblemStore store;
    EXPECT_EQ(store.General.NodeCount, 0);
    EXPECT_EQ(store.General.ElementCount, 0);
    EXPECT_EQ(store.General.ProblemTitle, "My Problem");
    EXPECT_EQ(store.General.GeometryFileName, ".dat");

    EXPECT_TRUE(store.NodeTable.empty());
    EXPECT_TRUE(store.NodeWorkTable.empty());
    EXPECT_TRUE(store.ElementTable.empty());
    EXPECT_TRUE(store.ElementWorkTable.empty());
    EXPECT_TRUE(store.MaterialTable.empty());
    EXPECT_TRUE(store.MaterialWorkTable.empty());

    for (const int mark : {store.CoordinatesMark, store.NodeTopologyMark, store.ElementTopologyMark,
                           store.ElementGroupCount, store.MaterialMark, store.WaysPerNode}) {
        EXPECT_EQ(mark, 0);
    }
    EXPECT_TRUE(store.Units.Length.empty());
    EXPECT_TRUE(store.Units.Area.empty());
    EXPECT_TRUE(store.Units.Force.empty());
    EXPECT_FALSE(store.FileLoaded);
    EXPECT_FALSE(store.LoadDone);
    EXPECT_FALSE(store.FileCreated);

    // The mark of an unentered coordinate is the single-precision value itself.
    EXPECT_EQ(NotGiven, static_cast<float>(1.0E-30));
}

TEST(OneBasedTableTest, NumbersRecordsFromOne) {
    // Three copies of {-1, -1}: index 1 is the first record and index 3 the last, so begin to end
    // yields them in index order.
    OneBasedTable<ElementRecord> table(3, ElementRecord{-1, -1});
    ASSERT_EQ(table.size(), 3);
    table[1].LeftNode = 10;
    table[3].RightNode = 30;

    std::vector<ElementRecord> inOrder(table.begin(), table.end());
    EXPECT_EQ(inOrder[0].LeftNode, 10);
    EXPECT_EQ(inOrder[1], (ElementRecord{-1, -1}));
    EXPECT_EQ(inOrder[2].RightNode, 30);

    // A count of zero or below gives an empty table rather than failing.
    EXPECT_TRUE(OneBasedTable<Way>(0).empty());
    EXPECT_TRUE(OneBasedTable<Way>(-4).empty());
}

TEST(CutToWidthTest, KeepsAtMostTheFieldWidth) {
    struct Case {
        std::string Text;
        int Width;
        std::string Expected;
    };
    // The path is 15 + 300 + 4 = 319 ASCII characters, longer than the geometry file name field,
    // so only its first 260 characters are kept.
    const std::string longPath = "/home/user/Dat/" + std::string(300, 'a') + ".dat";
    // Forty stray 0xE2 bytes count as forty characters, so with forty t they fill the 80 and the
    // euro sign after them is dropped. In the last stray-byte case, 0xE2 and 0x82 take the two
    // places and the e acute after them goes.
    const Case cases[] = {
        {"My Problem", ProblemTitleWidth, "My Problem"},
        {std::string(80, 't'), ProblemTitleWidth, std::string(80, 't')},
        {std::string(81, 't'), ProblemTitleWidth, std::string(80, 't')},
        {longPath, GeometryFileNameWidth, longPath.substr(0, 260)},
        {"  kN/m2  ", UnitTextWidth, "  kN/m2  "},
        // Widths count characters: an 80th character of two bytes is kept whole, an 81st goes.
        {std::string(79, 't') + "\xC3\xA9", ProblemTitleWidth, std::string(79, 't') + "\xC3\xA9"},
        {std::string(79, 't') + "\xC3\xA9x", ProblemTitleWidth, std::string(79, 't') + "\xC3\xA9"},
        {std::string(80, 't') + "\xC3\xA9", ProblemTitleWidth, std::string(80, 't')},
        {std::string(40, '\xE2') + std::string(40, 't') + "\xE2\x82\xAC", ProblemTitleWidth,
         std::string(40, '\xE2') + std::string(40, 't')},
        {"kN/m\xC2\xB2", 5, "kN/m\xC2\xB2"},
        {"kN/m\xC2\xB2", 4, "kN/m"},
        // Stray bytes count one each and are kept as they are.
        {"ab\xFF\xFExy", 4, "ab\xFF\xFE"},
        {"\xE2\x82\xC3\xA9", 2, "\xE2\x82"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        // Only the first 20 bytes go into the trace, so the 319-character path does not flood the
        // failure message.
        SCOPED_TRACE(c.Text.substr(0, 20) + " in " + std::to_string(c.Width));
        EXPECT_EQ(CutToWidth(c.Text, c.Width), c.Expected);
    }
}

}  // namespace
}  // namespace quillon::model
