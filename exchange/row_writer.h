#pragma once

#include <string>
#include <string_view>

namespace quillon::exchange {

// A table to be copied: lines of values separated by tabs, each line ending in "\n", as
// spreadsheets take them and as RowReader reads them back. Reals are written as the dialogs
// show them, so a table pasted back gives the same values.
class RowWriter {
  public:
    // The first line: the column names, already joined by tabs.
    explicit RowWriter(std::string_view header) : text_(header) { text_ += '\n'; }

    RowWriter& Value(int n);
    RowWriter& Value(float x);
    void EndRow();

    const std::string& Text() const { return text_; }

  private:
    void Separate();

    std::string text_;
    bool rowStarted_ = false;
};

}  // namespace quillon::exchange
