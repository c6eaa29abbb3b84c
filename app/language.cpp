#include "app/language.h"

#include "files/regular_file.h"
#include "model/problem_store.h"

namespace quillon::app {
namespace {

// The name is its first 20 characters; this much of the file holds them whatever its first line
// is, and a huge file costs no more.
constexpr std::size_t LanguageFileReach = 4096;

}  // namespace

std::string ReadLanguageFile(const std::filesystem::path& file) {
    // Only a regular file: a FIFO or a device there must neither block start-up nor feed it
    // without end.
    std::optional<std::string> content = files::ReadRegularFile(file, LanguageFileReach);
    if (!content || content->empty()) {
        return std::string(EnglishLanguage);
    }
    std::string line = content->substr(0, content->find('\n'));
    // A line written with CR LF ends the same way as one written with LF.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.find_first_not_of(' ') == std::string::npos) {
        return std::string(EnglishLanguage);
    }
    return model::CutToWidth(line, static_cast<int>(LanguageCodeWidth));
}

}  // namespace quillon::app
