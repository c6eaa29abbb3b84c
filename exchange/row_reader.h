#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace quillon::exchange {

// What a column of a pasted table holds: an item number or a real.
enum class ValueKind { Integer, Real };

// The most values a row of any list's table has.
inline constexpr std::size_t MostValues = 4;

// The values a row of one list's table holds, in order; a row may stop after `Least` of them,
// the rest then being 0.
struct RowShape {
    std::span<const ValueKind> Kinds;
    std::size_t Least = 0;
};

// One line of a pasted table that is neither blank nor the header.
struct TableRow {
    int Line = 0;  // in the text, from 1, blank and header lines counted
    // The line holds as many values as the shape allows, each a number of its column's kind.
    // Otherwise the row is not to be taken: a pasted value is never read as 0.
    bool Readable = false;
    // Integers are held exactly, reals as the float the typed-real rule gives.
    std::array<double, MostValues> Values{};
};

// Reads a table pasted from a spreadsheet or a text, one row per line. A line that holds a tab
// is split at tabs, else one that holds a semicolon at semicolons; both allow a decimal comma,
// as spreadsheets in many languages copy one. Any other line is read in the free format
// (blanks and commas between values). Blank lines are passed over, and so is a first line that
// is not a row of numbers: the column names a spreadsheet copies with its cells.
class RowReader {
  public:
    RowReader(std::string_view text, RowShape shape) : text_(text), shape_(shape) {}

    // The next row; false at the end of the text.
    bool Next(TableRow& row);

  private:
    std::string_view text_;
    RowShape shape_;
    std::size_t position_ = 0;
    int line_ = 0;
    bool seenFirst_ = false;
};

}  // namespace quillon::exchange
