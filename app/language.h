#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillon::app {

inline constexpr std::size_t LanguageCodeWidth = 20;
inline constexpr std::string_view EnglishLanguage = "English";
inline constexpr std::string_view RomanianLanguage = "Romanian";

// Romanian texts when the language name begins with R or r, English otherwise.
bool UseRomanian(std::string_view languageCode);

// A text in both languages; the choice is made each time a text is built.
struct BilingualText {
    std::string_view English;
    std::string_view Romanian;

    std::string_view In(std::string_view languageCode) const {
        return UseRomanian(languageCode) ? Romanian : English;
    }
};

// The language name from the first line of the language file, cut to its width; English when
// the file is missing, unreadable or empty.
std::string ReadLanguageFile(const std::filesystem::path& file);

}  // namespace quillon::app
