#include "app/table_preparation.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>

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

// Growing a table moves its records into a larger block; running out of memory half way must
// leave every record where it was, which needs moves that cannot throw.
static_assert(std::is_nothrow_move_constructible_v<NodeRecord>);
static_assert(std::is_nothrow_move_constructible_v<ElementRecord>);

constexpr Way WayNotGiven{-1, -1};

// What the allocator adds to every block it hands out, as far as a size estimate needs.
constexpr std::uint64_t BlockOverhead = 16;

// The ways each node list needs: half the maximum in incident-elements input; entered end nodes
// leave WaysPerNode as the last incident input or loaded file made it.
std::size_t WaysNeeded(const ProblemStore& store) {
    const GeneralData& general = store.General;
    const int ways =
        general.TopologyInput == 0 ? general.MaxIncidentElements / 2 : store.WaysPerNode;
    return static_cast<std::size_t>(std::max(ways, 0));
}

// Lists never get shorter, and a record joins a table with a list no longer than any it holds,
// so the last held list is the shortest: it tells in constant time whether all are long enough.
bool ListsHold(const OneBasedTable<NodeRecord>& table, std::size_t ways) {
    return table.held() == 0 || table.Held(table.held()).Ways.size() >= ways;
}

// The part of a node-table preparation that allocates: room in every list for `ways`, and
// `count` records held, new ones with `ways` not given.
void MakeRoom(OneBasedTable<NodeRecord>& table, int count, float coordinate, std::size_t ways) {
    if (!ListsHold(table, ways)) {
        for (int index = 1; index <= table.held(); ++index) {
            std::vector<Way>& list = table.Held(index).Ways;
            list.reserve(std::max(list.size(), ways));
        }
    }
    NodeRecord blank;
    blank.Coordinate.fill(coordinate);
    blank.Ways.assign(ways, WayNotGiven);
    table.Hold(count, blank);
}

// The rest, which cannot fail: the lists take their new ways in the room made for them.
void Lengthen(OneBasedTable<NodeRecord>& table, int count, std::size_t ways) noexcept {
    if (!ListsHold(table, ways)) {
        for (int index = 1; index <= table.held(); ++index) {
            std::vector<Way>& list = table.Held(index).Ways;
            if (list.size() < ways) {
                list.resize(ways, WayNotGiven);
            }
        }
    }
    table.SetSize(count);
}

// Bytes that bringing one node table to count records with lists of `ways` may allocate.
std::uint64_t NodeTableBytes(const OneBasedTable<NodeRecord>& table, int count, std::size_t ways) {
    const std::uint64_t list = ways == 0 ? 0 : ways * sizeof(Way) + BlockOverhead;
    std::uint64_t bytes = 0;
    if (count > table.held()) {
        // The block of records is allocated anew; the old one goes only once it is moved over.
        bytes += static_cast<std::uint64_t>(count) * sizeof(NodeRecord) +
                 static_cast<std::uint64_t>(count - table.held()) * list;
    }
    if (!ListsHold(table, ways)) {
        bytes += static_cast<std::uint64_t>(table.held()) * list;
    }
    return bytes;
}

template <class Record>
std::uint64_t TableBytes(const OneBasedTable<Record>& table, int count) {
    return count > table.held() ? static_cast<std::uint64_t>(count) * sizeof(Record) : 0;
}

}  // namespace

bool CountsInRange(const GeneralData& general) {
    // The maximum sizes the ways, and it is also the width of its field in the file, so it is
    // limited whatever the kind of topology input.
    return general.NodeCount <= MaxNodeCount && general.ElementCount <= MaxElementCount &&
           general.MaxIncidentElements <= MaxIncidentElementsLimit;
}

std::uint64_t PreparationBytes(const ProblemStore& store) {
    const GeneralData& general = store.General;
    std::uint64_t bytes = 0;
    if (general.NodeCount >= 1 && general.DofPerNode >= 1) {
        const std::size_t ways = WaysNeeded(store);
        bytes += NodeTableBytes(store.NodeTable, general.NodeCount, ways) +
                 NodeTableBytes(store.NodeWorkTable, general.NodeCount, ways);
    }
    if (general.ElementCount >= 1) {
        bytes += TableBytes(store.ElementTable, general.ElementCount) +
                 TableBytes(store.ElementWorkTable, general.ElementCount);
    }
    return bytes;
}

void PrepareNodeTables(ProblemStore& store) {
    const GeneralData& general = store.General;
    const int count = general.NodeCount;
    if (count < 1 || general.DofPerNode < 1) {
        return;
    }
    const bool incident = general.TopologyInput == 0;
    const std::size_t ways = WaysNeeded(store);
    // DofPerNode sizes nothing here: restraints beyond it are kept like any entered value.
    const bool shaped = store.NodeTable.size() == count && store.NodeWorkTable.size() == count &&
                        ListsHold(store.NodeTable, ways) && ListsHold(store.NodeWorkTable, ways);
    if (!shaped) {
        const int heldBefore = store.NodeTable.held();
        MakeRoom(store.NodeTable, count, model::NotGiven, ways);
        try {
            MakeRoom(store.NodeWorkTable, count, 0, ways);
        } catch (...) {
            store.NodeTable.Release(heldBefore);
            throw;
        }
        Lengthen(store.NodeTable, count, ways);
        Lengthen(store.NodeWorkTable, count, ways);
    }
    if (incident) {
        store.WaysPerNode = static_cast<int>(ways);
    }
}

void PrepareElementTables(ProblemStore& store) {
    const int count = store.General.ElementCount;
    if (count < 1) {
        return;
    }
    // Records held but not in use start out like new ones, so a failure half way needs no undo.
    const ElementRecord newElement{.LeftNode = -1, .RightNode = -1};
    store.ElementTable.Hold(count, newElement);
    store.ElementWorkTable.Hold(count, newElement);
    store.MaterialTable.Hold(model::MaterialCount, MaterialRecord{});
    store.MaterialWorkTable.Hold(model::MaterialCount, MaterialRecord{});
    store.ElementTable.SetSize(count);
    store.ElementWorkTable.SetSize(count);
    store.MaterialTable.SetSize(model::MaterialCount);
    store.MaterialWorkTable.SetSize(model::MaterialCount);
}

void LoadedFileTopologyStep(ProblemStore& store) {
    if (store.General.TopologyInput == 0) {
        model::DeriveEndNodes(store);
        return;
    }
    model::DeriveWays(store);  // also sets WaysPerNode to MaxIncidentElements / 2
    const auto ways = static_cast<std::size_t>(store.WaysPerNode);
    // Reserving first keeps every list as it was should memory run out; lists never get shorter.
    for (NodeRecord& node : store.NodeWorkTable) {
        node.Ways.reserve(std::max(node.Ways.size(), ways));
    }
    for (NodeRecord& node : store.NodeWorkTable) {
        node.Ways.resize(std::max(node.Ways.size(), ways));
        std::fill_n(node.Ways.begin(), ways, WayNotGiven);
    }
}

}  // namespace quillon::app
