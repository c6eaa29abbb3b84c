#include "exchange/row_writer.h"

#include <array>
#include <charconv>

#include "model/number_text.h"

namespace quillon::exchange {

void RowWriter::Separate() {
    if (rowStarted_) {
        text_ += '\t';
    }
    rowStarted_ = true;
}

RowWriter& RowWriter::Value(int n) {
    Separate();
    // Written in place: a table of a million rows is copied without a string per number.
    std::array<char, 12> digits{};
    text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr);
    return *this;
}

RowWriter& RowWriter::Value(float x) {
    Separate();
    text_ += model::RealDisplayChars(x).View();
    return *this;
}

void RowWriter::EndRow() {
    text_ += '\n';
    rowStarted_ = false;
}

}  // namespace quillon::exchange
