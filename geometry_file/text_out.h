#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "geometry_file/writer.h"
#include "model/number_text.h"

namespace quillon::geometry_file {

// An integer right-aligned in a field of the width; a wider one is written whole.
struct IntegerField {
    int Value = 0;
    int Width = 1;
};

// The text of a file as it is made, line by line: held in a buffer of fixed size that is handed
// on to the sink whenever it is full, so that a file of any size is made in that much memory.
class TextOut {
  public:
    explicit TextOut(const TextSink& sink);
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    TextOut& operator<<(std::string_view text) {
        lineLength_ += text.size();
        if (text.size() > Capacity - size_) {
            Overflow(text);
        } else if (!text.empty()) {  // an empty view may have no data to copy from
            std::memcpy(buffer_.get() + size_, text.data(), text.size());
            size_ += text.size();
        }
        return *this;
    }
    TextOut& operator<<(const model::NumberChars& number) { return *this << number.View(); }
    TextOut& operator<<(IntegerField field);
    void Blanks(std::size_t count);
    // Pads with blanks so that what follows starts at the 1-based column of the line; never
    // glues two values together when a value was wider than its field.
    void PadToColumn(int column);
    // Ends a line the way the analysis program's platform expects.
    void EndLine();
    void Line(std::string_view line) {
        *this << line;
        EndLine();
    }
    // Hands on what is still held. False when the sink refused any piece.
    bool Finish();

  private:
    static constexpr std::size_t Capacity = std::size_t{1} << 20;
    void Flush();
    void Overflow(std::string_view text);

    const TextSink& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t lineLength_ = 0;
    bool refused_ = false;
};

}  // namespace quillon::geometry_file
