#pragma once

#include <functional>

namespace quillon::ui {

class Dialog;

// Shows a dialog record modally until its ExitCode is set.
class DialogBackend {
  public:
    virtual ~DialogBackend() = default;
    // Raises the init callback once the controls show the record, turns what the person does
    // into record changes and callbacks, raises the destroy callback at the end and returns the
    // exit code; -1 when the dialog could not be shown.
    virtual int RunModal(Dialog& dialog) = 0;

    // What background work hands back: run on the dialogs' thread.
    using Handover = std::function<void()>;
    // Runs `work` away from the dialogs' thread, so that a long one leaves them usable, then the
    // handover it returns on the dialogs' thread between two things the person does, the open
    // dialogs shown afresh from their records after it. The work must touch nothing the dialogs
    // use; a handover that comes after its dialog closed must see that for itself. Work still
    // running when the program ends is abandoned.
    virtual void RunInBackground(std::function<Handover()> work) = 0;
};

}  // namespace quillon::ui
