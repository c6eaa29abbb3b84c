#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The node coordinates: edited in the working table by ADD, committed by "SAVE Changes".
void OpenCoordinatesDialog(const DialogContext& context);

}  // namespace quillon::dialogs
