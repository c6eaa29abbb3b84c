#pragma once

#include <cassert>
#include <vector>

namespace quillon::model {

// Tables are numbered from 1 like the nodes, elements and materials they hold.
template <class Record>
class OneBasedTable {
  public:
    OneBasedTable() = default;
    explicit OneBasedTable(int count, const Record& initial = Record{})
        : records_(count > 0 ? static_cast<std::size_t>(count) : 0, initial) {}

    int size() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }

    Record& operator[](int index) {
        assert(index >= 1 && index <= size());
        return records_[static_cast<std::size_t>(index - 1)];
    }
    const Record& operator[](int index) const {
        assert(index >= 1 && index <= size());
        return records_[static_cast<std::size_t>(index - 1)];
    }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    bool operator==(const OneBasedTable&) const = default;

  private:
    std::vector<Record> records_;
};

}  // namespace quillon::model
