/*
 * Helpers that fill and read the node-number lists of the dialogs, and keep the marks that SAVE
 * leaves on processed items.
 */
#include "dialogs/list_items.h"

#include <algorithm>

#include "model/number_text.h"

namespace quillon::dialogs {

void ListNumbers(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list, int count) {
    toolkit.SetItemSource(dialog, list, count, [](int item) { return model::IntegerText(item); });
}

void ListNodes(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list,
               std::span<const int> nodes) {
    // The item count is reset to 0 before the nodes are added one by one as new items.
    toolkit.SetInteger(dialog, list, 0, ui::ITEM_COUNT);
    for (int node : nodes) {
        toolkit.SetText(dialog, list, model::IntegerText(node), ui::ADD_ITEM);
    }
}

std::vector<int> ListedNodes(const ui::DialogToolkit& toolkit, const ui::Dialog& dialog, int list) {
    const int items = toolkit.GetInteger(dialog, list, ui::ITEM_COUNT);
    std::vector<int> nodes;
    nodes.reserve(static_cast<std::size_t>(items));
    // Items are numbered from 1 up to the list's item count.
    for (int item = 1; item <= items; ++item) {
        nodes.push_back(
            model::HeldToInt(model::TextToInteger(toolkit.GetText(dialog, list, item))));
    }
    return nodes;
}

void UnlistNode(const ui::DialogToolkit& toolkit, ui::Dialog& dialog, int list, int node) {
    std::vector<int> kept = ListedNodes(toolkit, dialog, list);
    // Every item equal to the node is removed, duplicates included. The rest are sorted and the
    // list is rebuilt from them.
    std::erase(kept, node);
    std::sort(kept.begin(), kept.end());
    ListNodes(toolkit, dialog, list, kept);
}

void SavedMarks::Save(int last) {
    // savedThrough_ never shrinks, and incomplete_ keeps one slot for each item 0..savedThrough_.
    savedThrough_ = std::max(savedThrough_, last);
    incomplete_.resize(static_cast<std::size_t>(savedThrough_) + 1);
    // This clears the marks of items 0..last so they start complete. For example, last 3 clears
    // slots 0 to 3 and keeps any marks above them.
    std::fill_n(incomplete_.begin(), std::max(last, 0) + 1, false);
}

}  // namespace quillon::dialogs
