#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Up to five materials: the fields edit the working table at every keystroke, ADD checks the
// selected material and marks it, "SAVE Changes" commits every material up to the highest one
// added.
void OpenMaterialsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
