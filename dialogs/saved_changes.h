#pragma once

#include <string_view>

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The SavedFlag of an input dialog with a "SAVE Changes" button, and the run that will not let
// unsaved changes go without asking.
class SavedChanges {
  public:
    void MarkChanged() { saved_ = false; }
    void MarkSaved() { saved_ = true; }
    bool Saved() const { return saved_; }

    // Runs the dialog; while it ends with changes not saved, asks whether to allow saving: Yes
    // shows the dialog again exactly as it was left, No lets it end without saving.
    void RunModal(const DialogContext& context, ui::Dialog& dialog, std::string_view caption);

  private:
    bool saved_ = true;
};

}  // namespace quillon::dialogs
