/*
 * Sums the bytes held by the committed and working node, element and material tables: each table's
 * held count times its record size, plus, for both node tables, every node's Ways capacity,
 * reserved slots included.
 */
#include "bench/table_bytes.h"

namespace quillon::bench {
namespace {

template <class Record>
std::uint64_t RecordBytes(const model::OneBasedTable<Record>& table) {
    return static_cast<std::uint64_t>(table.held()) * sizeof(Record);
}

std::uint64_t WayBytes(const model::OneBasedTable<model::NodeRecord>& table) {
    std::uint64_t bytes = 0;
    // The tables are one-based, so nodes run from 1 through held().
    for (int node = 1; node <= table.held(); ++node) {
        bytes += table.Held(node).Ways.capacity() * sizeof(model::Way);
    }
    return bytes;
}

}  // namespace

std::uint64_t TableBytes(const model::ProblemStore& store) {
    return RecordBytes(store.NodeTable) + WayBytes(store.NodeTable) +
           RecordBytes(store.NodeWorkTable) + WayBytes(store.NodeWorkTable) +
           RecordBytes(store.ElementTable) + RecordBytes(store.ElementWorkTable) +
           RecordBytes(store.MaterialTable) + RecordBytes(store.MaterialWorkTable);
}

}  // namespace quillon::bench
