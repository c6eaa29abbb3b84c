// The Quillon program: the application over the Qt widgets. It reads no arguments.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/startup.h"
#include "files/file_size_limit.h"
#include "resources/dialog_template_texts.h"
#include "ui/qt/qt_image.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/toolkit_settings.h"

namespace {

bool DisplayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit, Create then reports a write error instead of the program ending.
    quillon::files::FailWritesPastFileSizeLimit();
    if (!DisplayAvailable()) {
        std::fputs(
            "quillon: no display found; start it under a virtual one with: "
            "xvfb-run -a quillon\n",
            stderr);
        return 1;
    }
    quillon::ui::qt::KeepNoToolkitSettings();
    QApplication application(argc, argv);
    try {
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
        quillon::app::RunQuillon(platform, templates);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillon: %s\n", error.what());
        return 1;
    }
    return 0;
}
