#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

#include "model/one_based_table.h"

namespace quillon::model {

// One pair of incident elements of a node: -1 not entered, 0 none, else an element number.
struct Way {
    int LeftElement = 0;
    int RightElement = 0;
    bool operator==(const Way&) const = default;
};

// A way nobody has given: what new ways hold until a dialog, the reader or a conversion fills
// them.
inline constexpr Way WayNotGiven{-1, -1};

struct NodeRecord {
    std::array<int, 3> Restraint{};  // per degree of freedom: 0 free, non-zero fixed
    bool ElasticSupportFlag = false;
    std::array<float, 3> ElasticConstant{};
    std::array<float, 3> Coordinate{};
    bool operator==(const NodeRecord&) const = default;
};

// A node table whose ways are held in one block, WaysHeld() ways per record held, instead of a
// list per node: a million nodes then cost two allocations, not a million. Records beyond the
// size are kept with their ways, as in OneBasedTable; ways beyond a lowered maximum wait in the
// block for it to be raised again. Only ways given take room for good: when the block is laid
// anew for more records, it is only as wide as the ways asked for and the ways given need.
class NodeRecordTable {
  public:
    NodeRecordTable() = default;
    explicit NodeRecordTable(int count, const NodeRecord& initial = NodeRecord{}, int ways = 0,
                             Way newWay = Way{})
        : records_(count, initial),
          stride_(std::max(ways, 0)),
          ways_(Offset(records_.held()), newWay) {}

    int size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    int held() const { return records_.held(); }
    int WaysHeld() const { return stride_; }

    NodeRecord& operator[](int index) { return records_[index]; }
    const NodeRecord& operator[](int index) const { return records_[index]; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    // Every way held for record index (1..size()): way k is Ways(index)[k - 1].
    std::span<Way> Ways(int index) {
        assert(index >= 1 && index <= size());
        return std::span<Way>(ways_).subspan(Offset(index - 1), static_cast<std::size_t>(stride_));
    }
    std::span<const Way> Ways(int index) const {
        assert(index >= 1 && index <= size());
        return std::span<const Way>(ways_).subspan(Offset(index - 1),
                                                   static_cast<std::size_t>(stride_));
    }

    // The ways per record that Reshape(count, ways) leaves: more when `ways` asks for more; as
    // many as held while the block need not grow; and when it must grow for more records, as many
    // as `ways` and the ways given (other than WayNotGiven, in any record held) need. The last
    // case reads every way held, which costs no more than laying the block anew does.
    int WaysAfterReshape(int count, int ways) const {
        if (ways >= stride_ || count <= held()) {
            return std::max(ways, stride_);
        }
        return std::max(ways, WidestWayGiven());
    }

    // The part of a reshaping that allocates: room for count records with `ways` ways each. May
    // throw std::bad_alloc, and then nothing has changed but capacities.
    void Reserve(int count, int ways) {
        records_.Reserve(count);
        reservedStride_ = WaysAfterReshape(count, ways);
        const std::size_t rows = static_cast<std::size_t>(std::max(count, held()));
        if (reservedStride_ != stride_) {
            relaid_.reserve(rows * static_cast<std::size_t>(reservedStride_));
        } else {
            ways_.reserve(rows * static_cast<std::size_t>(stride_));
        }
    }
    // Drops the room a Reserve took for a reshaping that is not going to happen.
    void Unreserve() noexcept { std::vector<Way>().swap(relaid_); }
    // Holds at least count records and WaysAfterReshape(count, ways) ways per record, new records
    // as `initial` and new ways as `newWay`, and puts count records in use. Needs
    // Reserve(count, ways) first, or nothing to grow; then it cannot fail. A change of the ways
    // per record re-lays the block once.
    void Reshape(int count, int ways, const NodeRecord& initial, Way newWay) noexcept {
        const bool grows = count > held() || ways > stride_;
        const int stride = grows ? reservedStride_ : stride_;
        const int rows = std::max(count, held());
        if (stride != stride_) {
            const auto width = static_cast<std::size_t>(stride);
            const int kept = std::min(stride, stride_);
            relaid_.assign(static_cast<std::size_t>(rows) * width, newWay);
            for (int row = 0; row < held(); ++row) {
                std::copy_n(ways_.begin() + static_cast<std::ptrdiff_t>(Offset(row)), kept,
                            relaid_.begin() + static_cast<std::ptrdiff_t>(row * width));
            }
            ways_.swap(relaid_);
            Unreserve();
            stride_ = stride;
        } else {
            ways_.resize(Offset(rows), newWay);
        }
        records_.Hold(count, initial);
        records_.SetSize(count);
    }
    // Reserve and Reshape in one, for a table that need not change together with another.
    void Grow(int count, int ways, const NodeRecord& initial, Way newWay) {
        Reserve(count, ways);
        Reshape(count, ways, initial, newWay);
    }
    bool operator==(const NodeRecordTable& other) const {
        return records_ == other.records_ && stride_ == other.stride_ && ways_ == other.ways_;
    }

  private:
    // Where the ways of the record in row `row` (from 0) begin.
    std::size_t Offset(int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_);
    }
    // The highest way number given in any record held; 0 when none is.
    int WidestWayGiven() const {
        int widest = 0;
        for (int row = 0; row < held() && widest < stride_; ++row) {
            const auto first = ways_.begin() + static_cast<std::ptrdiff_t>(Offset(row));
            for (int k = stride_; k > widest; --k) {
                if (first[k - 1] != WayNotGiven) {
                    widest = k;
                    break;
                }
            }
        }
        return widest;
    }

    OneBasedTable<NodeRecord> records_;
    int stride_ = 0;
    std::vector<Way> ways_;
    // The block the ways are laid out in anew, and its ways per record, between Reserve and
    // Reshape.
    std::vector<Way> relaid_;
    int reservedStride_ = 0;
};

}  // namespace quillon::model
