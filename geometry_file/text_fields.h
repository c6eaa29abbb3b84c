#pragma once

#include <string_view>

namespace quillon::geometry_file {

// A fixed-length text as used: without its trailing blanks.
inline std::string_view TrimmedText(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// A title that starts with "//" once its leading blanks are passed would be taken for a comment
// when the file is read, and every later line for the one before it. The file gives such a title
// one blank more in front, and the reader takes that blank off again, so every title reads back
// as it was written, also one of the full width.
inline bool TitleTakesGuardBlank(std::string_view title) {
    const std::size_t first = title.find_first_not_of(' ');
    return first != std::string_view::npos && title.substr(first).starts_with("//");
}

// The file name as named in the file and the messages: up to a NUL a platform call may have
// left in it, trimmed.
inline std::string_view FileNameText(std::string_view name) {
    return TrimmedText(name.substr(0, name.find('\0')));
}

}  // namespace quillon::geometry_file
