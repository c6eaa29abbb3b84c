/*
 * Gathers text in a fixed buffer and hands it to the sink whenever the buffer fills and at Finish.
 * Once the sink refuses a piece, nothing more is handed on and Finish reports false. lineLength_
 * counts characters since the last EndLine, for column padding.
 */
#include "geometry_file/text_out.h"

#include <algorithm>

namespace quillon::geometry_file {

TextOut::TextOut(const TextSink& sink) : sink_(sink), buffer_(new char[Capacity]) {}

void TextOut::Flush() {
    if (!refused_ && size_ > 0) {
        refused_ = !sink_(std::string_view(buffer_.get(), size_));
    }
    size_ = 0;
}

void TextOut::Overflow(std::string_view text) {
    Flush();
    // Only a text longer than the buffer goes on by itself.
    if (text.size() > Capacity) {
        // The held text has just been flushed, so this piece goes to the sink directly and the
        // buffer stays empty; a refusal already seen skips the call.
        refused_ = refused_ || !sink_(text);
        return;
    }
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
}

TextOut& TextOut::operator<<(IntegerField field) {
    const model::NumberChars digits = model::IntegerChars(field.Value);
    if (field.Width > static_cast<int>(digits.size())) {
        Blanks(static_cast<std::size_t>(field.Width) - digits.size());
    }
    return *this << digits;
}

void TextOut::Blanks(std::size_t count) {
    static constexpr std::string_view blanks = "                                ";
    for (; count > blanks.size(); count -= blanks.size()) {
        *this << blanks;
    }
    *this << blanks.substr(0, count);
}

void TextOut::PadToColumn(int column) {
    const auto target = static_cast<std::size_t>(std::max(column - 1, 0));
    // Column 10 after 4 characters gives target 9 and 5 blanks; after 12 characters it gives a
    // single blank.
    Blanks(lineLength_ < target ? target - lineLength_ : 1);
}

void TextOut::EndLine() {
    *this << "\r\n";
    lineLength_ = 0;
}

bool TextOut::Finish() {
    Flush();
    return !refused_;
}

}  // namespace quillon::geometry_file
