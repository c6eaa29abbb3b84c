#include "bench/table_bytes.h"

namespace quillon::bench {
namespace {

template <class Record>
std::uint64_t RecordBytes(const model::OneBasedTable<Record>& table) {
    return static_cast<std::uint64_t>(table.held()) * sizeof(Record);
}

// The records of a node table and its block of ways.
std::uint64_t NodeTableBytes(const model::NodeRecordTable& table) {
    const auto records = static_cast<std::uint64_t>(table.held());
    return records * sizeof(model::NodeRecord) +
           records * static_cast<std::uint64_t>(table.WaysHeld()) * sizeof(model::Way);
}

}  // namespace

std::uint64_t TableBytes(const model::ProblemStore& store) {
    return NodeTableBytes(store.NodeTable) + NodeTableBytes(store.NodeWorkTable) +
           RecordBytes(store.ElementTable) + RecordBytes(store.ElementWorkTable) +
           RecordBytes(store.MaterialTable) + RecordBytes(store.MaterialWorkTable);
}

}  // namespace quillon::bench
