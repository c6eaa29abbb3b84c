#pragma once

#include "app/application_context.h"

namespace quillon::app {

// Control ids of the main dialog.
namespace main_dialog {
inline constexpr int TemplateId = 101;
inline constexpr int Done = 1;
inline constexpr int Cancel = 2;
inline constexpr int Coord = 1034;
inline constexpr int Topo = 1035;
inline constexpr int Elem = 1036;
inline constexpr int Mat = 1037;
inline constexpr int FileName = 1038;
inline constexpr int NodeCount = 1039;
inline constexpr int ElementCount = 1041;
inline constexpr int MaxIncidentElements = 1043;
inline constexpr int Create = 1062;
inline constexpr int ProblemTitle = 1063;
inline constexpr int Select = 1074;
inline constexpr int Load = 1080;
inline constexpr int View = 1083;
inline constexpr int Units = 1090;
inline constexpr int BasicUnits = 1091;
inline constexpr int Restraints = 1097;
inline constexpr int ElasticSupports = 1098;
inline constexpr int InitialTimePoint = 1101;
inline constexpr int DofPerNode = 1104;
inline constexpr int NewLoad = 1105;
inline constexpr int LoadedFile = 1117;
inline constexpr int Language = 1120;
inline constexpr int TopologyInput = 1124;
inline constexpr int Preview = 1140;
}  // namespace main_dialog

// Whether the main dialog leaves Create enabled for these data: counts that tables were prepared
// for, and a name that is not just an extension.
bool CreateMayBeEnabled(const model::GeneralData& general, bool tablesPrepared);

// Builds, runs and releases the main dialog; returns the code that ended it.
int RunMainDialog(ApplicationContext& context);

}  // namespace quillon::app
