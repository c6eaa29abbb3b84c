#include "exchange/row_writer.h"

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
    text_ += model::IntegerText(n);
    return *this;
}

RowWriter& RowWriter::Value(float x) {
    Separate();
    text_ += model::RealDisplayText(x);
    return *this;
}

void RowWriter::EndRow() {
    text_ += '\n';
    rowStarted_ = false;
}

}  // namespace quillon::exchange
