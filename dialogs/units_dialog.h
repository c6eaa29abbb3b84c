#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Control ids of the units dialog.
namespace units_dialog {
inline constexpr int TemplateId = 106;
inline constexpr int BasicQuantities = 1000;
inline constexpr int OfferedUnits = 1001;
inline constexpr int CustomUnit = 1002;
inline constexpr int AllQuantities = 1003;
inline constexpr int ShownUnit = 1004;
inline constexpr int SaveSelection = 1005;
inline constexpr int CustomLabel = 1006;
}  // namespace units_dialog

// The basic units picked from the offered ones or typed, and the units derived from them. There
// is nothing to discard: a unit is stored by "SAVE Selections" at once, and whichever way the
// dialog ends, every unit text still empty then reads "?".
void OpenUnitsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
