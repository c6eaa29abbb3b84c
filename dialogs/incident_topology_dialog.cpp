#include "dialogs/incident_topology_dialog.h"

namespace quillon::dialogs {

void OpenIncidentTopologyDialog(const DialogContext&) {}

}  // namespace quillon::dialogs
