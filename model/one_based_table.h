#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace quillon::model {

// Tables are numbered from 1 like the nodes, elements and materials they hold. A table that gets
// fewer records than it held keeps the rest out of sight: they are neither listed nor read, and
// come back as they were when it grows again, so lowering a count by a keystroke loses nothing.
template <class Record>
class OneBasedTable {
  public:
    OneBasedTable() = default;
    explicit OneBasedTable(int count, const Record& initial = Record{})
        : records_(count > 0 ? static_cast<std::size_t>(count) : 0, initial),
          size_(static_cast<int>(records_.size())) {}

    // The records in use, 1..size().
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Every record held, those kept out of sight included.
    int held() const { return static_cast<int>(records_.size()); }

    // Holds at least count records, new ones as `initial`; the size is left alone. Allocates, so
    // it may throw, and then leaves the table as it was.
    void Hold(int count, const Record& initial) {
        if (count > held()) {
            records_.resize(static_cast<std::size_t>(count), initial);
        }
    }
    // Room for count records, so that a Hold up to count cannot fail; the records are left alone.
    void Reserve(int count) {
        if (count > held()) {
            records_.reserve(static_cast<std::size_t>(count));
        }
    }
    // Needs count <= held(): records beyond it stay held for a later growth.
    void SetSize(int count) noexcept {
        assert(count >= 0 && count <= held());
        size_ = count;
    }

    Record& operator[](int index) {
        assert(index >= 1 && index <= size_);
        return records_[static_cast<std::size_t>(index - 1)];
    }
    const Record& operator[](int index) const {
        assert(index >= 1 && index <= size_);
        return records_[static_cast<std::size_t>(index - 1)];
    }

    auto begin() { return records_.begin(); }
    auto end() { return records_.begin() + size_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.begin() + size_; }

    bool operator==(const OneBasedTable&) const = default;

  private:
    std::vector<Record> records_;
    int size_ = 0;
};

}  // namespace quillon::model
