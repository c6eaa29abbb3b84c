#include "bench/qt_application.h"

#include <cstdlib>

#include "ui/qt/toolkit_settings.h"

namespace quillon::bench {

QApplication& Application() {
    // Set by the bench itself, so that it runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "quillon_bench";
    static char* argv[] = {name, nullptr};
    ui::qt::KeepNoToolkitSettings();
    // Never destroyed: among the exit handlers it would outlive Qt's own globals.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace quillon::bench
