#pragma once

#include <string>
#include <string_view>

namespace quillon::model {

// A text that must stay one line, as an edit field's or a line of a file: every control character
// (C0, DEL, C1) and every line or paragraph separator becomes one blank, so a pasted line break
// or tab can never end up inside a line of a file. Everything else, stray bytes of broken UTF-8
// included, is kept as it is.
std::string OneLineText(std::string_view text);

}  // namespace quillon::model
