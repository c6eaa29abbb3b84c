#include "app/table_preparation.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "model/topology_conversion.h"

namespace quillon::app {

using model::ElementRecord;
using model::GeneralData;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;
using model::ProblemStore;
using model::Way;

namespace {

// Each node table holds NodeCount x ways entries in many small lists. Past this many the memory
// would run out one small allocation at a time, which Linux answers by killing the process
// rather than with std::bad_alloc, so such a size is refused up front, while it can be caught.
constexpr long long MaxWaysPerTable = 50'000'000;

// A resize allocates the whole new table first and only then moves the kept records over, so
// running out of memory leaves every table as it was. The moves must not throw.
static_assert(std::is_nothrow_move_assignable_v<NodeRecord>);
static_assert(std::is_nothrow_move_assignable_v<ElementRecord>);
static_assert(std::is_nothrow_move_assignable_v<MaterialRecord>);
static_assert(std::is_nothrow_move_assignable_v<OneBasedTable<NodeRecord>>);

constexpr Way WayNotGiven{-1, -1};

// In incident-elements input every list is brought to the length the maximum gives.
bool NeedsNewList(const NodeRecord& kept, std::size_t ways, bool reshape) noexcept {
    return reshape && kept.Ways.size() != ways;
}

// The first half of a node-table resize, the only one that allocates: the new table, with a list
// of `ways` entries not given wherever the second half will not bring one over from `old`.
OneBasedTable<NodeRecord> AllocateNodes(const OneBasedTable<NodeRecord>& old, int count,
                                        float coordinate, std::size_t ways, bool reshape) {
    NodeRecord blank;
    blank.Coordinate.fill(coordinate);
    OneBasedTable<NodeRecord> fresh(count, blank);
    const int kept = std::min(old.size(), count);
    for (int index = 1; index <= count; ++index) {
        if (index > kept || NeedsNewList(old[index], ways, reshape)) {
            fresh[index].Ways.assign(ways, WayNotGiven);
        }
    }
    return fresh;
}

// Lists are only ever made all of one length per table, so the ends stand for the rest.
bool WaysHaveLength(const OneBasedTable<NodeRecord>& table, int ways) {
    const auto length = static_cast<std::size_t>(ways);
    return table.empty() ||
           (table[1].Ways.size() == length && table[table.size()].Ways.size() == length);
}

// Moves records 1..min(old, new) into the new table with `keep`, then the new table takes the
// old one's place.
template <class Record, class Keep>
void TakeOver(OneBasedTable<Record>& table, OneBasedTable<Record>& fresh, Keep keep) noexcept {
    static_assert(std::is_nothrow_invocable_v<Keep, Record&, Record&>);
    const int kept = std::min(table.size(), fresh.size());
    for (int index = 1; index <= kept; ++index) {
        keep(table[index], fresh[index]);
    }
    table = std::move(fresh);
}

constexpr auto MoveRecord = [](auto& from, auto& into) noexcept { into = std::move(from); };

}  // namespace

bool CountsInRange(const GeneralData& general) {
    // The maximum sizes the ways, and it is also the width of its field in the file, so it is
    // limited whatever the kind of topology input.
    return general.NodeCount <= MaxNodeCount && general.ElementCount <= MaxElementCount &&
           general.MaxIncidentElements <= MaxIncidentElementsLimit;
}

void PrepareNodeTables(ProblemStore& store) {
    const GeneralData& general = store.General;
    const int count = general.NodeCount;
    if (count < 1 || general.DofPerNode < 1) {
        return;
    }
    const bool incident = general.TopologyInput == 0;
    // Entered end nodes leave WaysPerNode as the last incident input or loaded file made it.
    const int ways = std::max(incident ? general.MaxIncidentElements / 2 : store.WaysPerNode, 0);
    // DofPerNode sizes nothing here: restraints beyond it are kept like any entered value.
    const bool shaped = store.NodeTable.size() == count && store.NodeWorkTable.size() == count &&
                        (!incident || (WaysHaveLength(store.NodeTable, ways) &&
                                       WaysHaveLength(store.NodeWorkTable, ways)));
    if (!shaped) {
        if (static_cast<long long>(count) * ways > MaxWaysPerTable) {
            throw std::bad_alloc();
        }
        const auto length = static_cast<std::size_t>(ways);
        OneBasedTable<NodeRecord> committed =
            AllocateNodes(store.NodeTable, count, model::NotGiven, length, incident);
        OneBasedTable<NodeRecord> working =
            AllocateNodes(store.NodeWorkTable, count, 0, length, incident);
        const auto keep = [incident, length](NodeRecord& from, NodeRecord& into) noexcept {
            if (NeedsNewList(from, length, incident)) {
                // The new list is all not given; it takes the ways both lengths share.
                std::copy_n(from.Ways.begin(), std::min(from.Ways.size(), length),
                            into.Ways.begin());
                from.Ways.swap(into.Ways);
            }
            into = std::move(from);
        };
        TakeOver(store.NodeTable, committed, keep);
        TakeOver(store.NodeWorkTable, working, keep);
    }
    if (incident) {
        store.WaysPerNode = ways;
    }
}

void PrepareElementTables(ProblemStore& store) {
    const int count = store.General.ElementCount;
    if (count < 1) {
        return;
    }
    const bool shaped = store.ElementTable.size() == count &&
                        store.ElementWorkTable.size() == count &&
                        store.MaterialTable.size() == model::MaterialCount &&
                        store.MaterialWorkTable.size() == model::MaterialCount;
    if (shaped) {
        return;
    }
    const ElementRecord newElement{.LeftNode = -1, .RightNode = -1};
    OneBasedTable<ElementRecord> committed(count, newElement);
    OneBasedTable<ElementRecord> working(count, newElement);
    OneBasedTable<MaterialRecord> materials(model::MaterialCount);
    OneBasedTable<MaterialRecord> workingMaterials(model::MaterialCount);
    TakeOver(store.ElementTable, committed, MoveRecord);
    TakeOver(store.ElementWorkTable, working, MoveRecord);
    TakeOver(store.MaterialTable, materials, MoveRecord);
    TakeOver(store.MaterialWorkTable, workingMaterials, MoveRecord);
}

void LoadedFileTopologyStep(ProblemStore& store) {
    if (store.General.TopologyInput == 0) {
        model::DeriveEndNodes(store);
        return;
    }
    model::DeriveWays(store);  // also sets WaysPerNode to MaxIncidentElements / 2
    const auto ways = static_cast<std::size_t>(store.WaysPerNode);
    // Reserving first keeps the lists all of one length should memory run out.
    for (NodeRecord& node : store.NodeWorkTable) {
        node.Ways.reserve(ways);
    }
    for (NodeRecord& node : store.NodeWorkTable) {
        node.Ways.assign(ways, WayNotGiven);
    }
}

}  // namespace quillon::app
