#pragma once

#include <filesystem>

#include "ui/platform_services.h"
#include "ui/template_library.h"

namespace quillon::app {

// One run of the program in the current directory: reads the language file, loads the
// pictures from uir/, and runs the main dialog until it closes. Returns the code that closed
// it (1 DONE, 2 Cancel or the close box). A working directory without uir/ takes the pictures
// from the data folder installed with the running program.
int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates);

// The same with the installed data folder given (empty: none).
int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates,
               const std::filesystem::path& installedData);

}  // namespace quillon::app
