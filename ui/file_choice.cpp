/*
 * Checks and completes a path confirmed in a file chooser, and picks the extension a typed name
 * gets under a file filter.
 */
#include "ui/file_choice.h"

#include <system_error>

namespace quillon::ui {

bool ChosenFolderExists(const std::filesystem::path& path) {
    std::error_code error;
    // has_filename rejects a path that ends in a separator; the error_code form of is_directory
    // returns false instead of throwing.
    return path.has_filename() && std::filesystem::is_directory(path.parent_path(), error);
}

std::optional<std::string> AcceptChosenPath(const std::string& path,
                                            std::string_view defaultExtension) {
    std::filesystem::path chosen(path);
    if (!ChosenFolderExists(chosen)) {
        return std::nullopt;
    }
    // A name such as frame.v2 already has an extension and is kept; /models/frame with dxf becomes
    // /models/frame.dxf.
    if (!chosen.has_extension() && !defaultExtension.empty()) {
        chosen += '.';
        chosen += defaultExtension;
    }
    return chosen.string();
}

std::string DefaultExtensionUnder(const FileFilter& filter, const std::string& requestDefault) {
    std::optional<std::string_view> first;
    std::string_view patterns = filter.Pattern;
    while (!patterns.empty()) {
        const std::size_t blank = patterns.find(' ');
        const std::string_view pattern = patterns.substr(0, blank);
        patterns.remove_prefix(blank == std::string_view::npos ? patterns.size() : blank + 1);
        // Patterns are split at single blanks; with "*.dxf *.dat", a default of dat gives dat, txt
        // gives dxf, and "*" or "*.*" never qualify.
        if (!pattern.starts_with("*.")) {
            continue;
        }
        const std::string_view extension = pattern.substr(2);
        if (extension.empty() || extension.find_first_of("*?[") != std::string_view::npos) {
            continue;  // a pattern, not one extension
        }
        if (extension == requestDefault) {
            return requestDefault;
        }
        if (!first) {
            first = extension;
        }
    }
    return first ? std::string(*first) : requestDefault;
}

}  // namespace quillon::ui
