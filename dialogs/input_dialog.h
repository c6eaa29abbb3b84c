#pragma once

#include "dialogs/dialog_context.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

// What every input dialog works with: its context, the dialog layer and the problem.
class InputDialog {
  protected:
    explicit InputDialog(const DialogContext& context)
        : context_(context), toolkit_(context.Toolkit), store_(context.Store) {}

    const DialogContext& context_;
    const ui::DialogToolkit& toolkit_;
    model::ProblemStore& store_;
};

// A dialog over the element tables: the elements both tables hold; nothing beyond them is read or
// written.
class ElementDialog : protected InputDialog {
  protected:
    explicit ElementDialog(const DialogContext& context)
        : InputDialog(context), elements_(model::EditableElements(store_)) {}

    const int elements_;
};

}  // namespace quillon::dialogs
