/*
 * Checks NumberRunsText against a table of number lists. Consecutive numbers join into one run,
 * written as its ends with the given word between them. Runs are separated by commas, a repeated
 * number adds nothing, and once the given most runs are written, any further run shows only as an
 * ellipsis.
 */
#include "model/number_runs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quillon::model {
namespace {

TEST(NumberRunsText, JoinsConsecutiveNumbersIntoRunsAndStopsAfterTheMost) {
    struct Case {
        std::vector<int> Numbers;
        const char* To;
        std::size_t Most;
        std::string Expected;
    };
    // many holds the 21 odd numbers from 1 to 41. None of them are consecutive, so each is a run
    // of its own, and with a most of 20 the text ends after 39.
    std::vector<int> many;
    for (int n = 1; n <= 41; n += 2) {
        many.push_back(n);
    }
    const Case cases[] = {
        {{}, "to", 20, ""},
        {{17}, "to", 20, "17"},
        {{17, 24, 25, 26}, "to", 20, "17, 24 to 26"},
        {{17, 24, 25, 26}, "la", 20, "17, 24 la 26"},
        {{3, 4}, "to", 20, "3 to 4"},
        {{1, 2, 4, 5, 7}, "to", 20, "1 to 2, 4 to 5, 7"},
        {{5, 5, 6}, "to", 20, "5 to 6"},
        {{8, 8}, "to", 20, "8"},
        // Twenty runs are named, a twenty-first is not.
        {many, "to", 20,
         "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, ..."},
        {{1, 3, 4, 5, 9}, "to", 2, "1, 3 to 5, ..."},
        {{1, 3, 4, 5}, "to", 2, "1, 3 to 5"},
        {{1000000, 1000001, 12345678}, "to", 20, "1000000 to 1000001, 12345678"},
        {{INT_MAX - 1, INT_MAX}, "to", 20, "2147483646 to 2147483647"},
        {{INT_MIN, INT_MAX}, "to", 20, "-2147483648, 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(NumberRunsText(c.Numbers, c.To, c.Most), c.Expected);
    }
}

}  // namespace
}  // namespace quillon::model
