#pragma once

#include <string_view>

namespace quillon::ui {

// Romanian texts when the language name begins with R or r, English otherwise.
inline bool UseRomanian(std::string_view languageCode) {
    return !languageCode.empty() && (languageCode.front() == 'R' || languageCode.front() == 'r');
}

// A text in both languages; the choice is made each time a text is built, so a change of
// language shows in the very next message.
struct BilingualText {
    std::string_view English;
    std::string_view Romanian;

    std::string_view In(std::string_view languageCode) const {
        return UseRomanian(languageCode) ? Romanian : English;
    }
};

}  // namespace quillon::ui
