#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// The widgets need an application; without a display they run offscreen, as under ctest.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's file dialog keeps its state (column widths among it) in the user's settings: each
    // run starts from none and leaves none.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
