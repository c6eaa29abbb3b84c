#pragma once

namespace quillon::ui::qt {

// Quillon keeps no settings, and neither does its toolkit: Qt's parts that would keep state
// between runs in a settings file in the home folder (the file chooser its last folder, history
// and view) are sent where no file can be, so that nothing is read and nothing is written, even
// with no home folder at all. Called once when the toolkit starts, before any window is made.
void KeepNoToolkitSettings();

}  // namespace quillon::ui::qt
