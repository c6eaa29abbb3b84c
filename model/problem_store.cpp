/*
 * Cuts a text to a field width in whole UTF-8 characters, through FirstCharacters.
 */
#include "model/problem_store.h"

#include "model/utf8_text.h"

namespace quillon::model {

std::string CutToWidth(std::string_view text, int width) {
    if (width <= 0) {
        return {};
    }
    return std::string(FirstCharacters(text, static_cast<std::size_t>(width)));
}

}  // namespace quillon::model
