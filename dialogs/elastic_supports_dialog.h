#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Runs the elastic supports dialog: spring constants per node, edited in the working node table
// and committed to the node table when the dialog ends, whichever way it ends.
void OpenElasticSupportsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
