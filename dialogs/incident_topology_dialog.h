#pragma once

#include "dialogs/dialog_context.h"

namespace quillon::dialogs {

// Control ids of the topology dialog by incident elements.
namespace incident_topology_dialog {
inline constexpr int TemplateId = 102;
inline constexpr int NodeList = 1068;
inline constexpr int WayList = 1070;
inline constexpr int PairField = 1002;
inline constexpr int Zeros = 1078;
inline constexpr int Add = 1079;
inline constexpr int Save = 1085;
inline constexpr int ProcessedList = 1069;
inline constexpr int RangeHint = 1120;
}  // namespace incident_topology_dialog

// The topology as the ways of incident elements of every node: edited in the working node table
// by the pair field, committed by "SAVE Changes".
void OpenIncidentTopologyDialog(const DialogContext& context);

}  // namespace quillon::dialogs
