#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/bilingual_text.h"

namespace quillon::app {

using ui::BilingualText;
using ui::UseRomanian;

inline constexpr std::size_t LanguageCodeWidth = 20;
inline constexpr std::string_view EnglishLanguage = "English";
inline constexpr std::string_view RomanianLanguage = "Romanian";

// The language name from the first line of the language file, cut to its width; English when
// the file is missing, unreadable, empty or not a regular file.
std::string ReadLanguageFile(const std::filesystem::path& file);

}  // namespace quillon::app
