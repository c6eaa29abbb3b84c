// The Quillon program: the application over the Qt widgets, started on the file its command line
// names, if any.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "files/file_size_limit.h"
#include "resources/dialog_template_texts.h"
#include "ui/qt/qt_image.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/toolkit_settings.h"

namespace {

// True when any of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set, whatever its value, even
// empty.
bool DisplayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

// Writes exactly the view's bytes with fwrite, since a string_view need not end in a null
// character.
void Print(std::string_view text, std::FILE* stream) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
    using quillon::app::CommandLine;
    // Skips argv[0], the program's own name; with argc of 1 the vector is empty.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine line = quillon::app::ParseCommandLine(arguments);
    // Every request other than Run ends the program here: 0 for help or version, and 2 for a
    // refused command line, with its reason and the usage on stderr.
    switch (line.Asked) {
        case CommandLine::Request::Help:
            Print(quillon::app::CommandLineUsage, stdout);
            Print("\n", stdout);
            Print(quillon::app::CommandLineHelp, stdout);
            return 0;
        case CommandLine::Request::Version:
            Print("quillon " QUILLON_VERSION "\n", stdout);
            return 0;
        case CommandLine::Request::Refused:
            std::fprintf(stderr, "quillon: %s\n", line.Refusal.c_str());
            Print(quillon::app::CommandLineUsage, stderr);
            return 2;
        case CommandLine::Request::Run:
            break;
    }
    // Under a file-size limit, Create then reports a write error instead of the program ending.
    quillon::files::FailWritesPastFileSizeLimit();
    // Checked before the QApplication is built, so a missing display ends the run with this
    // message and code 1.
    if (!DisplayAvailable()) {
        std::fputs(
            "quillon: no display found; start it under a virtual one with: "
            "xvfb-run -a quillon\n",
            stderr);
        return 1;
    }
    quillon::ui::qt::KeepNoToolkitSettings();
    // The command line is Quillon's own: the toolkit takes none of its arguments for options.
    int toolkitArgc = 1;
    // QApplication keeps a reference to its argc, so toolkitArgc lives in main's scope for as long
    // as application does.
    QApplication application(toolkitArgc, argv);
    try {
        // The services are locals of the try block, so they outlive RunQuillon, which is handed
        // references to them, and they are destroyed before application.
        quillon::ui::TemplateLibrary templates(quillon::resources::DialogTemplateTexts());
        quillon::ui::qt::QtDialogBackend dialogs;
        quillon::ui::qt::QtMessageBox messages;
        quillon::ui::qt::QtFileChooser files;
        quillon::ui::qt::QtTextViewer viewer;
        quillon::ui::SystemClock clock;
        quillon::ui::qt::QtImageLoader images;
        quillon::ui::qt::QtPictureRenderer pictures;
        quillon::ui::qt::QtClipboard clipboard;
        quillon::ui::PlatformServices platform{dialogs, messages, files,    viewer,
                                               clock,   images,   pictures, clipboard};
        quillon::app::RunQuillon(platform, templates,
                                 {.FileToLoad = line.FileToLoad,
                                  .InstalledData = quillon::app::RunningProgramsDataFolder()});
    } catch (const std::exception& error) {
        // A std::exception that escapes the run ends the program with its message and code 1;
        // other exceptions are not caught here.
        std::fprintf(stderr, "quillon: %s\n", error.what());
        return 1;
    }
    return 0;
}
