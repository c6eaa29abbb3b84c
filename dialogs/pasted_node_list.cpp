/*
 * Updates a processed node list once after a paste. With no removal, the added nodes are simply
 * appended. After a removal, the list becomes a sorted block of the nodes still listed, followed
 * by the nodes added since the last removal.
 */
#include "dialogs/pasted_node_list.h"

#include <algorithm>

#include "dialogs/list_items.h"
#include "model/number_text.h"

namespace quillon::dialogs {

void PastedNodeList::Apply(const std::function<bool(int node)>& listed) {
    if (!removed_) {
        for (const int node : added_) {
            toolkit_.SetText(dialog_, list_, model::IntegerText(node), ui::ADD_ITEM);
        }
        return;
    }
    // The last REMOVE left every node listed then in ascending order; the nodes added after it
    // follow in their order.
    std::vector<int> appended(added_.begin() + static_cast<std::ptrdiff_t>(sinceRemoval_),
                              added_.end());
    // The sorted copy lets binary_search pick out the appended tail's nodes, while the tail itself
    // keeps its order.
    std::vector<int> lastAppended = appended;
    std::sort(lastAppended.begin(), lastAppended.end());
    auto sortedPart = [&](int node) {
        return listed(node) && !std::binary_search(lastAppended.begin(), lastAppended.end(), node);
    };
    std::vector<int> nodes = ListedNodes(toolkit_, dialog_, list_);
    std::erase_if(nodes, [&](int node) { return !sortedPart(node); });
    // Nodes added before the last removal join the sorted block, and unique drops those already in
    // the list.
    for (std::size_t i = 0; i < sinceRemoval_; ++i) {
        if (sortedPart(added_[i])) {
            nodes.push_back(added_[i]);
        }
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    nodes.insert(nodes.end(), appended.begin(), appended.end());
    ListNodes(toolkit_, dialog_, list_, nodes);
}

}  // namespace quillon::dialogs
