#pragma once

#include <filesystem>
#include <optional>

#include "ui/platform_services.h"
#include "ui/template_library.h"

namespace quillon::app {

// What a start is given from outside the working directory.
struct StartOptions {
    // The file the command line names; a relative path is taken from the current directory.
    std::optional<std::filesystem::path> FileToLoad;
    // The data folder installed with the program (empty: none).
    std::filesystem::path InstalledData;
};

// One run of the program in the current directory: reads the language file, loads the
// pictures from uir/ (a working directory without uir/ takes them from the installed data
// folder), loads the file to load, if one is given, and runs the main dialog until it closes.
// Returns the code that closed it (1 DONE, 2 Cancel or the close box).
int RunQuillon(ui::PlatformServices& platform, const ui::TemplateLibrary& templates,
               const StartOptions& options);

// The data folder installed with the running program, found from where the program lies.
std::filesystem::path RunningProgramsDataFolder();

}  // namespace quillon::app
