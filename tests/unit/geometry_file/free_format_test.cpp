/*
 * Checks FreeFormatRead, which takes integers and reals one at a time from a line of text. ReadAs
 * turns a run of reads into a short string, so each table row gives the text, the kinds of item
 * asked for and the expected outcome. The other tests check two things. Text that has run out must
 * be told apart from a value that is no number. Nine-significant-digit exponent text must read
 * back to the very same float.
 */
#include "geometry_file/free_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quillon::geometry_file {
namespace {

// What a read of the given items ('I' an integer, 'R' a real) gives for each: its value as
// text, or "-" when the item got nothing.
std::string ReadAs(std::string_view text, std::string_view items) {
    FreeFormatRead read(text);
    std::string result;
    for (const char item : items) {
        if (!result.empty()) {
            result += ' ';
        }
        if (item == 'I') {
            const std::optional<int> value = read.Integer();
            // An empty optional prints as "-", so the text "3" read as "II" gives "3 -".
            result += value ? std::to_string(*value) : "-";
        } else {
            const std::optional<float> value = read.Real();
            if (value) {
                char buffer[32];
                // %g keeps six significant digits, so 2.D-3 prints as 0.002 and 1.5E+08 as
                // 1.5e+08; a float passed through varargs is promoted to double anyway.
                std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(*value));
                result += buffer;
            } else {
                result += "-";
            }
        }
    }
    return result;
}

TEST(FreeFormatRead, ValuesSeparatedByBlanksOrAComma) {
    struct Case {
        const char* Text;
        const char* Items;
        const char* Read;
    };
    const Case cases[] = {
        {"3,4", "II", "3 4"},
        {"3 4", "II", "3 4"},
        {"3 , 4", "II", "3 4"},
        {"  3,\t4  ", "II", "3 4"},
        {"3", "II", "3 -"},
        {"", "II", "- -"},
        {"   ", "II", "- -"},
        {"abc", "II", "- -"},
        {"3 x 4", "III", "3 - -"},  // the read ends at the first value that is no number
        {"-5 +7", "II", "-5 7"},
        {"- 5", "II", "- -"},
        {"3,,4", "II", "3 -"},  // two commas in a row hold no value
        {",4", "II", "- -"},
        {"2147483647 -2147483648", "II", "2147483647 -2147483648"},
        {"2147483648", "I", "-"},
        {"1e", "I", "-"},
        {"1.5", "I", "-"},
        {"1.5E+08 2.D-3 5.E-02 2.", "RRRR", "1.5e+08 0.002 0.05 2"},
        {"7 -.5 1d2 3e+0", "RRRR", "7 -0.5 100 3"},
        {"1e", "R", "-"},
        {"1e39", "R", "-"},  // no float holds it
        {"1e-46 -1e-400", "RR", "0 -0"},
        {"nan inf", "RR", "- -"},
        {"12 3.5 Element_Data:", "IRI", "12 3.5 -"},
    };
    // The message names the text and the items, so a failing row can be found without counting
    // rows.
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAs(c.Text, c.Items), c.Read) << '"' << c.Text << "\" as " << c.Items;
    }
}

TEST(FreeFormatRead, TellsARunOutTextFromAFailedValue) {
    FreeFormatRead ranOut("3, 4 ,");
    ASSERT_EQ(ranOut.Integer(), 3);
    EXPECT_FALSE(ranOut.Exhausted());
    ASSERT_EQ(ranOut.Integer(), 4);
    EXPECT_TRUE(ranOut.Exhausted());
    EXPECT_EQ(ranOut.Integer(), std::nullopt);
    // The trailing comma counts as a separator, not as a bad value, so running out is reported
    // through Exhausted and Failed stays false.
    EXPECT_FALSE(ranOut.Failed());

    FreeFormatRead keyword("Materials:");
    EXPECT_EQ(keyword.Real(), std::nullopt);
    // Text that is no number is the opposite case: Failed is set and Exhausted stays false.
    EXPECT_TRUE(keyword.Failed());
    EXPECT_FALSE(keyword.Exhausted());
}

TEST(FreeFormatRead, EveryFiniteFloatTextReadsBackToTheNearestFloat) {
    for (const float x : {0.1f, 1.0e-30f, 3.4028235e38f, 1.17549435e-38f, 1.0e-45f, 123456.7f}) {
        char buffer[64];
        // Nine significant digits are enough for any float to round-trip, including the largest,
        // the smallest normal and the smallest subnormal in the list.
        std::snprintf(buffer, sizeof buffer, "%.9E", static_cast<double>(x));
        FreeFormatRead read(buffer);
        EXPECT_EQ(read.Real(), x) << buffer;
    }
}

}  // namespace
}  // namespace quillon::geometry_file
