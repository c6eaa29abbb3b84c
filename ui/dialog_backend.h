#pragma once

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
};

}  // namespace quillon::ui
