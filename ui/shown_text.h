#pragma once

#include <string>
#include <string_view>

namespace quillon::ui {

// How a control shows the bytes of a record text, and how a person's edit of what it shows goes
// back into bytes. Texts are UTF-8, but one loaded from a file may hold the letters of a
// single-byte code page ("Hall\xE9"). Each byte that is not part of well-formed UTF-8
// (model/utf8_text.h) is shown as the character it stands for in Windows-1252: Latin-1, with
// printable characters where Latin-1 has invisible controls (0x80 to 0x9F); the five bytes that
// code page leaves unused show as U+FFFD.

// The text as a control shows it, in well-formed UTF-8.
std::string ShownText(std::string_view bytes);

// The bytes after a person changed the shown text of `bytes` into `edited` (UTF-8): the bytes of
// the characters before and after the change stay as they were, and only the changed part is
// taken from `edited`, so typing one character changes only that character. Should the kept
// bytes run together into another character where they meet, the nearest kept character is
// taken from `edited` too, so the result always shows as `edited`.
std::string EditedBytes(std::string_view bytes, std::string_view edited);

}  // namespace quillon::ui
