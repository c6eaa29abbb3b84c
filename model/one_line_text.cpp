#include "model/one_line_text.h"

namespace quillon::model {

std::string OneLineText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = [&](std::size_t i) {
            return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
        };
        // None of the lead bytes below can continue another character, so a byte-wise look
        // finds exactly the characters meant.
        if (byte < 0x20 || byte == 0x7F) {
            line += ' ';
        } else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            line += ' ';  // C1 controls, U+0080 to U+009F (NEL among them)
            at += 1;
        } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            line += ' ';  // U+2028 line and U+2029 paragraph separator
            at += 2;
        } else {
            line += static_cast<char>(byte);
        }
    }
    return line;
}

}  // namespace quillon::model
