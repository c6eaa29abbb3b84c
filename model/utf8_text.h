#pragma once

#include <cstddef>
#include <string_view>

namespace quillon::model {

// Field texts are UTF-8, and their widths count characters (code points), so that a cut never
// leaves half a character. A byte that does not start a well-formed sequence (a stray
// continuation byte, a cut-off or overlong sequence, a surrogate, a value above U+10FFFF) is
// kept as it is and counts as one character of its own.

// Bytes of the character that starts at byte `at` of the text; 0 at or past the end.
std::size_t CharacterBytes(std::string_view text, std::size_t at);

std::size_t CharacterCount(std::string_view text);

// The first `count` characters of the text (all of it when it has fewer).
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The text without its last character, as a Backspace at its end leaves it.
std::string_view WithoutLastCharacter(std::string_view text);

}  // namespace quillon::model
