#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Marks the fixed displacements of the support nodes. There is nothing to save: whichever way
// the dialog ends, its restraints and their count become the problem's.
void OpenRestraintsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
