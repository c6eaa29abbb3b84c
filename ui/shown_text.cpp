#include "ui/shown_text.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/utf8_text.h"

namespace quillon::ui {
namespace {

// Windows-1252 from 0x80 to 0x9F.
constexpr char16_t Unused = 0xFFFD;
constexpr std::array<char16_t, 32> HighCodePage = {
    0x20AC, Unused, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, Unused, 0x017D, Unused, Unused, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, Unused, 0x017E, 0x0178};

void AppendUtf8(std::string& text, char16_t c) {
    if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (c & 0x3F));
}

// Appends how the character that starts at byte `at` shows; returns its length in bytes.
std::size_t AppendShownCharacter(std::string& shown, std::string_view bytes, std::size_t at) {
    const std::size_t length = model::CharacterBytes(bytes, at);
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (length == 1 && byte >= 0x80) {
        AppendUtf8(shown, byte <= 0x9F ? HighCodePage[byte - 0x80] : char16_t{byte});
    } else {
        shown.append(bytes.substr(at, length));
    }
    return length;
}

// Where each character of a text starts, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at += model::CharacterBytes(text, at)) {
        starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

std::string_view Character(std::string_view text, const std::vector<std::size_t>& starts,
                           std::size_t i) {
    return text.substr(starts[i], starts[i + 1] - starts[i]);
}

}  // namespace

std::string ShownText(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        at += AppendShownCharacter(shown, bytes, at);
    }
    return shown;
}

std::string EditedBytes(std::string_view bytes, std::string_view edited) {
    const std::vector<std::size_t> byteStarts = CharacterStarts(bytes);
    std::string shown;
    std::vector<std::size_t> shownStarts;
    for (std::size_t i = 0; i + 1 < byteStarts.size(); ++i) {
        shownStarts.push_back(shown.size());
        AppendShownCharacter(shown, bytes, byteStarts[i]);
    }
    shownStarts.push_back(shown.size());
    if (shown == bytes) {
        return std::string(edited);  // nothing shows other than it is
    }
    const std::vector<std::size_t> editedStarts = CharacterStarts(edited);
    const std::size_t before = shownStarts.size() - 1;
    const std::size_t after = editedStarts.size() - 1;
    // The characters kept at the start and at the end.
    std::size_t head = 0;
    while (head < before && head < after &&
           Character(shown, shownStarts, head) == Character(edited, editedStarts, head)) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before - head && tail < after - head &&
           Character(shown, shownStarts, before - 1 - tail) ==
               Character(edited, editedStarts, after - 1 - tail)) {
        ++tail;
    }
    for (;;) {
        std::string result(bytes.substr(0, byteStarts[head]));
        result +=
            edited.substr(editedStarts[head], editedStarts[after - tail] - editedStarts[head]);
        result += bytes.substr(byteStarts[before - tail]);
        // Only a stray byte at the end of the head can join what follows it, and only when
        // nothing was typed between head and tail.
        if ((head == 0 && tail == 0) || ShownText(result) == edited) {
            return result;
        }
        head > 0 ? --head : --tail;
    }
}

}  // namespace quillon::ui
