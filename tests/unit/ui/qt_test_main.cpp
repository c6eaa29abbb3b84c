#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/qt/toolkit_settings.h"

// The widgets need an application; without a display they run offscreen, as under ctest.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The tests never see the machine's home folder or settings, and can tell that nothing
    // was written to them.
    const QTemporaryDir home;
    const QTemporaryDir settings;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    quillon::ui::qt::KeepNoToolkitSettings();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
