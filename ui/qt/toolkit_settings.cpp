/*
 * Points the settings path of both QSettings formats and both scopes at /dev/null, before any
 * window is made.
 */
#include "ui/qt/toolkit_settings.h"

#include <QSettings>

namespace quillon::ui::qt {

void KeepNoToolkitSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, "/dev/null");
        }
    }
}

}  // namespace quillon::ui::qt
