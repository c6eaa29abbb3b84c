#include "geometry_file/text_out.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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
        refused_ = refused_ || !sink_(text);
        return;
    }
    std::copy(text.begin(), text.end(), buffer_.get());
    size_ = text.size();
}

TextOut& TextOut::operator<<(IntegerField field) {
    char digits[16];
    const auto length = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, field.Value).ptr - digits);
    const std::size_t pad =
        field.Width > static_cast<int>(length) ? static_cast<std::size_t>(field.Width) - length : 0;
    // Written straight into the buffer where it has room: the file holds millions of them.
    if (pad + length <= Capacity - size_) {
        char* const at = buffer_.get() + size_;
        std::memset(at, ' ', pad);
        std::memcpy(at + pad, digits, length);
        size_ += pad + length;
        lineLength_ += pad + length;
        return *this;
    }
    Blanks(pad);
    return *this << std::string_view(digits, length);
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
