#include "ui/file_choice.h"

#include <system_error>

namespace quillon::ui {

bool ChosenFolderExists(const std::filesystem::path& path) {
    std::error_code error;
    return path.has_filename() && std::filesystem::is_directory(path.parent_path(), error);
}

std::optional<std::string> AcceptChosenPath(const std::string& path,
                                            const FileChooserRequest& request) {
    std::filesystem::path chosen(path);
    if (!ChosenFolderExists(chosen)) {
        return std::nullopt;
    }
    if (!chosen.has_extension() && !request.DefaultExtension.empty()) {
        chosen += "." + request.DefaultExtension;
    }
    return chosen.string();
}

}  // namespace quillon::ui
