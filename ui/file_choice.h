#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ui/platform_services.h"

namespace quillon::ui {

// Whether the folder that a chosen absolute path puts its file in exists: a chooser refuses the
// path otherwise.
bool ChosenFolderExists(const std::filesystem::path& path);

// What a file chooser makes of a confirmed absolute path: the default extension is added to a
// name that has none, and a path whose folder does not exist is refused (nothing).
std::optional<std::string> AcceptChosenPath(const std::string& path,
                                            const FileChooserRequest& request);

}  // namespace quillon::ui
