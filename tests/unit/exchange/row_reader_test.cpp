#include "exchange/row_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::exchange {
namespace {

constexpr ValueKind Coordinates[] = {ValueKind::Integer, ValueKind::Real, ValueKind::Real};
constexpr ValueKind Groups[] = {ValueKind::Integer, ValueKind::Integer, ValueKind::Real,
                                ValueKind::Real};

// A row as the test writes it: its line, then its values, or "-" when it is not readable.
std::string Describe(const TableRow& row, std::size_t columns) {
    std::string text = std::to_string(row.Line) + ":";
    if (!row.Readable) {
        return text + " -";
    }
    for (std::size_t i = 0; i < columns; ++i) {
        text += " " + std::to_string(row.Values[i]);
    }
    return text;
}

// A text and the rows read from it, as Describe writes them.
struct Case {
    const char* Text;
    std::vector<std::string> Expected;
};

std::vector<std::string> ReadAll(std::string_view text, RowShape shape) {
    RowReader reader(text, shape);
    std::vector<std::string> rows;
    TableRow row;
    while (reader.Next(row)) {
        rows.push_back(Describe(row, shape.Kinds.size()));
    }
    return rows;
}

TEST(RowReader, SplitsEachLineByWhatItHolds) {
    const RowShape shape{Coordinates, 3};
    const Case cases[] = {
        // Tabs and semicolons take a decimal comma; the free format takes commas as separators.
        {"1\t2,5\t-3\n", {"1: 1.000000 2.500000 -3.000000"}},
        {"2;0,5;1E3\n", {"1: 2.000000 0.500000 1000.000000"}},
        {"3 1.5 2\n4,1.5,2\n5 , 6 ,7",
         {"1: 3.000000 1.500000 2.000000", "2: 4.000000 1.500000 2.000000",
          "3: 5.000000 6.000000 7.000000"}},
        // Blanks around cells, CR LF line ends, and the typed forms of a real.
        {" 7 \t 5.E-02 \t 2.D1 \r\n", {"1: 7.000000 0.050000 20.000000"}},
        // A tab wins over a semicolon in the same line, which then makes a cell no number.
        {"1 2 3\n1\t2;5\t3\n", {"1: 1.000000 2.000000 3.000000", "2: -"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.Text, shape), c.Expected) << c.Text;
    }
}

TEST(RowReader, PassesOverBlankLinesAndAFirstLineOfNames) {
    const RowShape shape{Coordinates, 3};
    const Case cases[] = {
        {"Node\tX\tY\n1\t2\t3\n", {"2: 1.000000 2.000000 3.000000"}},
        {"\n  \n\t\nNode;X;Y\n\n1;2;3\n", {"6: 1.000000 2.000000 3.000000"}},
        // Only the first line that is not blank can be the header; a later one is a row.
        {"1 2 3\nNode X Y\n", {"1: 1.000000 2.000000 3.000000", "2: -"}},
        // A first row of numbers too few for the table is a row, and not readable.
        {"1 2\n", {"1: -"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.Text, shape), c.Expected) << c.Text;
    }
}

// A pasted value is never read as 0: a row with a cell that is no number, too few or too many
// values, is not readable.
TEST(RowReader, RefusesRowsThatAreNotWholeNumbers) {
    const RowShape shape{Coordinates, 3};
    const char* refused[] = {
        "1\t\t3",         // an empty cell
        "1\tabc\t3",      // a word
        "1\t2\t3\t",      // an empty cell after the last
        "1 2 x",          // a word in the free format
        "1,,2,3",         // two commas hold no value
        "1 2",            // too few
        "1 2 3 4",        // too many
        "1;2;3;4",        // too many
        "1.5\t2\t3",      // a node is an integer
        "1\t1E39\t3",     // beyond a float
        "1 1E39 3",       // the same in the free format
        "1\t1,5E\t3",     // an exponent without digits
        "1\t1.234,5\t3",  // a thousands separator
    };
    for (const char* text : refused) {
        const std::string table = std::string("1 2 3\n") + text + "\n";
        EXPECT_EQ(ReadAll(table, shape),
                  (std::vector<std::string>{"1: 1.000000 2.000000 3.000000", "2: -"}))
            << text;
    }
}

TEST(RowReader, TakesShortRowsDownToTheLeast) {
    const RowShape shape{Groups, 3};
    EXPECT_EQ(ReadAll("1\t4\t2,5\n5\t6\t1\t-3\n7\t8\n", shape),
              (std::vector<std::string>{"1: 1.000000 4.000000 2.500000 0.000000",
                                        "2: 5.000000 6.000000 1.000000 -3.000000", "3: -"}));
}

TEST(RowReader, HoldsANodeBeyondThirtyTwoBitsAtItsEnd) {
    const RowShape shape{Coordinates, 3};
    EXPECT_EQ(ReadAll("99999999999\t1\t2\n", shape),
              (std::vector<std::string>{"1: 2147483647.000000 1.000000 2.000000"}));
}

}  // namespace
}  // namespace quillon::exchange
