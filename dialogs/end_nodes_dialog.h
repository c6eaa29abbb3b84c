#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Control ids of the end-nodes dialog.
namespace end_nodes_dialog {
inline constexpr int TemplateId = 121;
inline constexpr int ElementList = 1125;
inline constexpr int ProcessedList = 1126;
inline constexpr int EndNodesField = 1128;
inline constexpr int RangeNote = 1127;
inline constexpr int Empty = 1129;
inline constexpr int Add = 1130;
inline constexpr int Save = 1131;
}  // namespace end_nodes_dialog

// The topology as the two end nodes of every element: edited in the working element table by the
// end-nodes field, committed by "SAVE Changes".
void OpenEndNodesDialog(const DialogContext& context);

}  // namespace quillon::dialogs
