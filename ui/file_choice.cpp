#include "ui/file_choice.h"

#include <filesystem>
#include <system_error>

namespace quillon::ui {

std::optional<std::string> AcceptChosenPath(const std::string& path,
                                            const FileChooserRequest& request) {
    std::filesystem::path chosen(path);
    if (!chosen.has_filename()) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(chosen.parent_path(), error)) {
        return std::nullopt;
    }
    if (!chosen.has_extension() && !request.DefaultExtension.empty()) {
        chosen += "." + request.DefaultExtension;
    }
    return chosen.string();
}

}  // namespace quillon::ui
