#pragma once

#include <filesystem>
#include <optional>

#include "ui/platform_services.h"
#include "ui/template_library.h"

namespace quillon::app {

// One run of the program in the current directory: reads the language file, loads the
// pictures from uir/, loads the file to load, if one is given (a relative path is taken from the
// current directory), and runs the main dialog until it closes. Returns the code that closed it
// (1 DONE, 2 Cancel or the close box).
int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates,
               const std::optional<std::filesystem::path>& fileToLoad);

}  // namespace quillon::app
