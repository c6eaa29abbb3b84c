#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Control ids of the restraints dialog.
namespace restraints_dialog {
inline constexpr int TemplateId = 108;
inline constexpr int SupportNodes = 1109;
inline constexpr int ProcessedNodes = 1107;
inline constexpr int RestrainedCount = 1113;
inline constexpr int Add = 1108;
inline constexpr int Remove = 1115;
// The drop-down lists of X, Y and Z.
inline constexpr int Directions[] = {1122, 1123, 1124};
}  // namespace restraints_dialog

// Marks the fixed displacements of the support nodes. There is nothing to save: whichever way
// the dialog ends, its restraints and their count become the problem's.
void OpenRestraintsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
