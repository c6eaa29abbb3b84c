#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "ui/qt/dialog_window.h"
#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {

// Where finished work leaves its handover: queued to an object of the dialogs' thread, which
// takes it only while the backend lives (Qt drops what is queued to an object it destroyed).
struct QtDialogBackend::Mailbox {
    std::mutex Lock;
    std::unique_ptr<QObject> Receiver;
    std::atomic<int> Pending = 0;
};

QtDialogBackend::QtDialogBackend() : mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->Receiver = std::make_unique<QObject>();
}

QtDialogBackend::~QtDialogBackend() {
    const std::lock_guard closing(mailbox_->Lock);
    mailbox_->Receiver.reset();
}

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

bool QtDialogBackend::WorkPending() const {
    return mailbox_->Pending > 0;
}

void QtDialogBackend::RunInBackground(std::function<Handover()> work) {
    ++mailbox_->Pending;
    // Detached: a dialog closed before the work ends must not wait for it.
    std::thread([this, work = std::move(work), mailbox = mailbox_] {
        Handover handover = work();
        const std::lock_guard posting(mailbox->Lock);
        if (!mailbox->Receiver) {
            return;
        }
        QMetaObject::invokeMethod(
            mailbox->Receiver.get(),
            [this, handover = std::move(handover)] {
                handover();
                for (DialogWindow* window : open_) {
                    window->RefreshFromRecord();
                }
                --mailbox_->Pending;
            },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace quillon::ui::qt
