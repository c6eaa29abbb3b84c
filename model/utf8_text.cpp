/*
 * Measures UTF-8 text in characters, where a character is one well-formed sequence or else a
 * single byte. CharacterBytes gives the length at one position. Counting, taking the first
 * characters and dropping the last one all step through the text with it from the start, so a
 * stray byte counts as one character and no cut splits a sound sequence.
 */
#include "model/utf8_text.h"

namespace quillon::model {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    // The range of the second byte narrows for some leads, which rules out overlong forms,
    // surrogates and values above U+10FFFF.
    std::size_t length = 1;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // ASCII, continuation bytes, 0xC0, 0xC1, 0xF5 and above, and a sequence the text ends inside
    // all count as one byte.
    if (length == 1 || text.size() - at < length) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // E0 80 80 is refused here as overlong and counts as 1; E0 A0 80 gives 3.
    if (second < low || second > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 1;
        }
    }
    return length;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterBytes(text, at)) {
        ++count;
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) {
        at += CharacterBytes(text, at);
    }
    return text.substr(0, at);
}

std::string_view WithoutLastCharacter(std::string_view text) {
    // Walked from the start: where a character begins depends on what comes before it.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterBytes(text, at)) {
        last = at;
    }
    // Empty when the text is empty or holds one character.
    return text.substr(0, last);
}

}  // namespace quillon::model
