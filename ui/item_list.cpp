/*
 * Holds a list's items as kept texts over an optional source, and logs each single change under a
 * rising revision, so a view can ask what changed since the revision it last saw.
 */
#include "ui/item_list.h"

#include <algorithm>

namespace quillon::ui {

namespace {

// Enough single changes for any one action of a person; a view that missed more reloads.
constexpr std::size_t KeptChanges = 256;

}  // namespace

std::string ItemList::Text(int item) const {
    if (!Has(item)) {
        return {};
    }
    if (const auto own = own_.find(item); own != own_.end()) {
        return own->second;
    }
    // Items added after the source's own are never asked of it.
    return source_ && item <= produced_ ? source_(item) : std::string();
}

void ItemList::Reset(int count) {
    Produce(count, nullptr);
}

void ItemList::Produce(int count, Source source) {
    count_ = std::max(count, 0);
    produced_ = count_;
    source_ = std::move(source);
    own_.clear();
    recent_.clear();
    // Replacing the list takes its own revision, which makes every view that saw less reload.
    reloadRevision_ = ++revision_;
}

void ItemList::Set(int item, std::string text) {
    if (!Has(item)) {
        return;
    }
    own_.insert_or_assign(item, std::move(text));
    Changed(item);
}

void ItemList::Add(std::string text) {
    ++count_;
    own_.insert_or_assign(count_, std::move(text));
    Changed(count_);
}

void ItemList::RereadAll() {
    own_.clear();
    allTextsRevision_ = ++revision_;
}

void ItemList::Changed(int item) {
    recent_.emplace_back(++revision_, item);
    if (recent_.size() > KeptChanges) {
        // Only the last 256 changes are kept; a view that saw less than the dropped change's
        // revision must reload.
        droppedRevision_ = recent_.front().first;
        recent_.pop_front();
    }
}

ItemChanges ItemList::ChangesSince(std::uint64_t revision) const {
    ItemChanges changes;
    if (reloadRevision_ > revision || droppedRevision_ > revision) {
        changes.Reload = true;
        return changes;
    }
    changes.AllTexts = allTextsRevision_ > revision;
    // Finds the first change newer than revision; e.g. with changes (8, item 3), (9, item 5), (10,
    // item 3) and revision 7, Items is 3 then 5, each once.
    for (auto change = std::lower_bound(recent_.begin(), recent_.end(), revision,
                                        [](const std::pair<std::uint64_t, int>&kept,
                                           std::uint64_t seen) { return kept.first <= seen; });
         change != recent_.end(); ++change) {
        if (std::find(changes.Items.begin(), changes.Items.end(), change->second) ==
            changes.Items.end()) {
            changes.Items.push_back(change->second);
        }
    }
    return changes;
}

}  // namespace quillon::ui
