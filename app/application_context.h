#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_context.h"
#include "geometry_file/reader.h"
#include "model/problem_store.h"
#include "ui/dialog_toolkit.h"
#include "ui/interface_images.h"
#include "ui/platform_services.h"

namespace quillon::app {

// Everything one run of the program owns, handed to the code that needs it.
struct ApplicationContext {
    ApplicationContext(ui::PlatformServices& platform, const ui::TemplateLibrary& templates)
        : Platform(platform), Toolkit(templates, platform.Dialogs) {}

    ui::PlatformServices& Platform;
    ui::DialogToolkit Toolkit;
    model::ProblemStore Store;
    std::string LanguageCode = "English";
    std::filesystem::path DataDirectory;
    std::filesystem::path ImageDirectory;
    ui::InterfaceImages Images;
    // The file named on the command line, as an absolute path: loaded as LOAD would load it before
    // the main dialog is shown.
    std::optional<std::string> FileToLoad;
    // The choosers of Select, LOAD and the preview's Save Picture open with the name each
    // returned last time.
    std::string SelectChooserName;
    std::string LoadChooserName;
    std::string PictureChooserName;
    // Whether the main dialog's last update could prepare the tables for its counts.
    bool TablesPrepared = true;
    // The lines the last LOAD passed over, for the preview to list; they name lines of the loaded
    // file, so a Create, which may replace it, forgets them.
    std::vector<geometry_file::PassedOverLine> PassedOverLines;

    dialogs::DialogContext ForDialogs() {
        return dialogs::DialogContext{Store,  LanguageCode, Toolkit, Platform.Messages,
                                      Images, Platform.Clip};
    }
};

}  // namespace quillon::app
