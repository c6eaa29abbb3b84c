#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Control ids of the materials dialog.
namespace materials_dialog {
inline constexpr int TemplateId = 104;
inline constexpr int MaterialList = 1066;
inline constexpr int Add = 1088;
inline constexpr int ProcessedList = 1067;
inline constexpr int MaxElementIndexField = 1057;
inline constexpr int MassDensityField = 1054;
inline constexpr int MassDensityUnit = 1095;
inline constexpr int SlopeList = 1099;
inline constexpr int TensionModulusField = 1055;
inline constexpr int TensionSigmaField = 1056;
inline constexpr int CompressionModulusField = 1058;
inline constexpr int CompressionSigmaField = 1065;
inline constexpr int TensionUnit = 1096;
inline constexpr int CompressionUnit = 1097;
inline constexpr int Save = 1087;
// The stress-strain law of the selected material.
inline constexpr int Plot = 1100;
}  // namespace materials_dialog

// Up to five materials: the fields edit the working table at every keystroke, ADD checks the
// selected material and marks it, "SAVE Changes" commits every material up to the highest one
// added. The plot beside them follows every value as it is typed.
void OpenMaterialsDialog(const DialogContext& context);

}  // namespace quillon::dialogs
