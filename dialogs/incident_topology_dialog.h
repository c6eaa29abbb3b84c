#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// The topology as the ways of incident elements of every node: edited in the working node table
// by the pair field, committed by "SAVE Changes".
void OpenIncidentTopologyDialog(const DialogContext& context);

}  // namespace quillon::dialogs
