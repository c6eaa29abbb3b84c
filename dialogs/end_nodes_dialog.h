#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The topology as the two end nodes of every element: edited in the working element table by the
// end-nodes field, committed by "SAVE Changes".
void OpenEndNodesDialog(const DialogContext& context);

}  // namespace quillon::dialogs
