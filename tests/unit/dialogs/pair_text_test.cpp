/*
 * Tests the text form of a pair of integers. ParseWayText reads two numbers from a field's text,
 * PairText writes a pair back, and PairInRange bounds both numbers. The round trip checks that
 * whatever PairText writes, ParseWayText reads back as the same pair.
 */
#include "dialogs/pair_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillon::dialogs {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST(ParseWayText, TwoIntegersWithWhatIsNotReadLeftZero) {
    struct Case {
        const char* Text;
        NumberPair Pair;
    };
    // A comma or blanks separate the two numbers. Reading stops at the first token that is not a
    // whole integer, and every number from there on stays 0. For example, "x 4" gives {0, 0} and
    // "3 x" gives {3, 0}. A third number, as in "12 3 9", is ignored.
    const Case cases[] = {
        {"3,4", {3, 4}},
        {"3 4", {3, 4}},
        {" 3 , 4 ", {3, 4}},
        {"3", {3, 0}},
        {"", {0, 0}},
        {"ab", {0, 0}},
        {"3 x", {3, 0}},
        {"x 4", {0, 0}},
        {"-5 3", {-5, 3}},
        {"+7,-1", {7, -1}},
        {"1e 2", {0, 0}},
        {"1.5 2", {0, 0}},
        {"12 3 9", {12, 3}},
        {"-1  -1", {-1, -1}},
        // Beyond 32 bits: held at the nearest end, not read as none.
        {"2147483647 2147483648", {IntMax, IntMax}},
        {"+99999999999999999999999,-2147483649", {IntMax, IntMin}},
        {"-2147483648 4294967297x", {IntMin, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWayText(c.Text), c.Pair) << '"' << c.Text << '"';
    }
}

TEST(PairText, EachNumberInItsOwnDigitsTwoBlanksBetween) {
    EXPECT_EQ(PairText({3, 4}), "3  4");
    EXPECT_EQ(PairText({-1, -1}), "-1  -1");
    EXPECT_EQ(PairText({123456, 0}), "123456  0");
    // Whatever a field shows reads back as the pair it shows.
    for (const NumberPair pair : {NumberPair{3, 4}, NumberPair{-1, -1}, NumberPair{100000, 7}}) {
        EXPECT_EQ(ParseWayText(PairText(pair)), pair);
    }
}

// Both ends are inclusive, so {0, 10} passes with a highest value of 10 and 11 fails. Any negative
// number fails, and {0, 0} passes even when the highest value is 0.
TEST(PairInRange, BothNumbersFromZeroToTheHighest) {
    EXPECT_TRUE(PairInRange({0, 10}, 10));
    EXPECT_FALSE(PairInRange({12, 0}, 10));
    EXPECT_FALSE(PairInRange({-5, 3}, 10));
    EXPECT_FALSE(PairInRange({3, 11}, 10));
    EXPECT_TRUE(PairInRange({0, 0}, 0));
}

}  // namespace
}  // namespace quillon::dialogs
