#pragma once

#include "dialogs/dialog_context.h"
#include "model/record_checks.h"

namespace quillon::dialogs {

// What every node dialog works on: its context, the degrees of freedom in use, and the nodes
// both tables hold; nothing beyond them is read or written.
class NodeDialog {
  protected:
    explicit NodeDialog(const DialogContext& context)
        : context_(context),
          toolkit_(context.Toolkit),
          store_(context.Store),
          dofCount_(model::DofCount(store_.General)),
          nodes_(model::EditableNodes(store_)) {}

    const DialogContext& context_;
    const ui::DialogToolkit& toolkit_;
    model::ProblemStore& store_;
    const int dofCount_;
    const int nodes_;
};

}  // namespace quillon::dialogs
