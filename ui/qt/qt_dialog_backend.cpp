#include "ui/qt/dialog_window.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

int QtDialogBackend::RunModal(Dialog& dialog) {
    // A dialog opened from another one belongs to its window.
    DialogWindow window(dialog, open_.empty() ? nullptr : open_.back());
    open_.push_back(&window);
    dialog.RaiseDialogCallback(CallbackKind::Init);
    window.RefreshFromRecord();
    if (!dialog.ExitCode) {
        window.exec();
    }
    dialog.RaiseDialogCallback(CallbackKind::Destroy);
    open_.pop_back();
    return dialog.ExitCode.value_or(-1);
}

}  // namespace quillon::ui::qt
