#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/platform_services.h"

namespace quillon::ui {

// Whether the folder that a chosen absolute path puts its file in exists: a chooser refuses the
// path otherwise.
bool ChosenFolderExists(const std::filesystem::path& path);

// What a file chooser makes of a confirmed absolute path: the default extension, if there is one,
// is added to a name that has none, and a path whose folder does not exist is refused (nothing).
std::optional<std::string> AcceptChosenPath(const std::string& path,
                                            std::string_view defaultExtension);

// The extension a name typed without one gets while the chooser shows `filter`: the request's
// default where the filter shows files of that extension, else the extension of the filter's first
// pattern that names one ("*.dxf"), else the request's default.
std::string DefaultExtensionUnder(const FileFilter& filter, const std::string& requestDefault);

}  // namespace quillon::ui
