#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillon::ui {

// What a view must redo to show a list as it is now, after it last looked at `revision`.
struct ItemChanges {
    // The items were replaced: read them all again.
    bool Reload = false;
    // Every item may read differently, the count unchanged.
    bool AllTexts = false;
    // Items (1-based) whose text changed, each once, in the order first changed.
    std::vector<int> Items;
};

// The items of a list box or combo box. Items come from a source that produces an item's text
// when it is read, so a list of a million nodes costs no string per node; only the items that
// were given a text of their own are kept. A list without a source reads blank for the rest.
class ItemList {
  public:
    using Source = std::function<std::string(int item)>;

    int Count() const { return count_; }
    bool Has(int item) const { return item >= 1 && item <= count_; }
    // Empty outside 1..Count.
    std::string Text(int item) const;

    // `count` blank items.
    void Reset(int count);
    // `count` items read from the source, which must outlive the list or be replaced.
    void Produce(int count, Source source);
    void Set(int item, std::string text);
    void Add(std::string text);
    // Any item may now read differently from the source.
    void RereadAll();

    // Bumped on every change, so a view knows when to look again.
    std::uint64_t Revision() const { return revision_; }
    ItemChanges ChangesSince(std::uint64_t revision) const;

  private:
    void Changed(int item);

    int count_ = 0;
    // The items the source was given for.
    int produced_ = 0;
    Source source_;
    std::unordered_map<int, std::string> own_;
    std::uint64_t revision_ = 0;
    std::uint64_t reloadRevision_ = 0;
    std::uint64_t allTextsRevision_ = 0;
    // The latest single changes (revision, item); older ones are dropped, and a view that last
    // looked before the oldest kept one reloads.
    std::deque<std::pair<std::uint64_t, int>> recent_;
    std::uint64_t droppedRevision_ = 0;
};

}  // namespace quillon::ui
