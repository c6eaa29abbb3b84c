#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The element groups: runs of consecutive elements with one area and one initial axial force,
// edited in the working element table by ADD and Remove, committed by "SAVE Changes".
void OpenElementGroupsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
