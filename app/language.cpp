#include "app/language.h"

#include <fstream>

namespace quillon::app {

std::string ReadLanguageFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return std::string(EnglishLanguage);
    }
    // A line written with CR LF ends the same way as one written with LF.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.find_first_not_of(' ') == std::string::npos) {
        return std::string(EnglishLanguage);
    }
    return line.substr(0, LanguageCodeWidth);
}

}  // namespace quillon::app
