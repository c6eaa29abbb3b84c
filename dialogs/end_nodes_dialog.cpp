#include "dialogs/end_nodes_dialog.h"

namespace quillon::dialogs {

void OpenEndNodesDialog(const DialogContext&) {}

}  // namespace quillon::dialogs
