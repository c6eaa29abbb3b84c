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
using model::NodeRecordTable;
using model::OneBasedTable;
using model::ProblemStore;
using model::Way;
using model::WayNotGiven;

namespace {

// Growing a table copies its records into a larger block; running out of memory half way must
// leave every record where it was, which needs copies that cannot throw.
static_assert(std::is_nothrow_copy_constructible_v<NodeRecord>);
static_assert(std::is_nothrow_move_constructible_v<ElementRecord>);

// The ways each node needs: half the maximum in incident-elements input; entered end nodes leave
// WaysPerNode as the last incident input or loaded file made it.
int WaysNeeded(const ProblemStore& store) {
    const GeneralData& general = store.General;
    const int ways =
        general.TopologyInput == 0 ? general.MaxIncidentElements / 2 : store.WaysPerNode;
    return std::max(ways, 0);
}

// Bytes that bringing one node table to count records with `ways` ways each may allocate: a new
// block of records, a new block of ways, each while the old one is still held. The new block of
// ways is as wide as the reshaping leaves it, so ways never given, however wide the maximum
// once was, cost nothing.
std::uint64_t NodeTableBytes(const NodeRecordTable& table, int count, int ways) {
    const bool moreRecords = count > table.held();
    if (!moreRecords && ways <= table.WaysHeld()) {
        return 0;
    }
    const auto rows = static_cast<std::uint64_t>(std::max(count, table.held()));
    const auto stride = static_cast<std::uint64_t>(table.WaysAfterReshape(count, ways));
    const std::uint64_t records =
        moreRecords ? static_cast<std::uint64_t>(count) * sizeof(NodeRecord) : 0;
    return records + rows * stride * sizeof(Way);
}

template <class Record>
std::uint64_t TableBytes(const OneBasedTable<Record>& table, int count) {
    return count > table.held() ? static_cast<std::uint64_t>(count) * sizeof(Record) : 0;
}

}  // namespace

bool CountsInRange(const GeneralData& general, bool maximumDerived) {
    // A maximum typed or read sizes the ways, whatever the kind of topology input may become, and
    // is the width of its field in the file; a derived one is what the end nodes need.
    return general.NodeCount <= MaxNodeCount && general.ElementCount <= MaxElementCount &&
           (maximumDerived || general.MaxIncidentElements <= MaxIncidentElementsLimit);
}

std::uint64_t PreparationBytes(const ProblemStore& store) {
    const GeneralData& general = store.General;
    std::uint64_t bytes = 0;
    if (general.NodeCount >= 1 && general.DofPerNode >= 1) {
        const int ways = WaysNeeded(store);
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
    const int ways = WaysNeeded(store);
    // DofPerNode sizes nothing here: restraints beyond it are kept like any entered value.
    const auto shaped = [count, ways](const NodeRecordTable& table) {
        return table.size() == count && table.WaysHeld() >= ways;
    };
    if (!shaped(store.NodeTable) || !shaped(store.NodeWorkTable)) {
        // Both tables take their room before either changes, so running out of memory leaves
        // both as they were.
        store.NodeTable.Reserve(count, ways);
        try {
            store.NodeWorkTable.Reserve(count, ways);
        } catch (...) {
            store.NodeTable.Unreserve();
            throw;
        }
        NodeRecord committed;
        committed.Coordinate.fill(model::NotGiven);
        store.NodeTable.Reshape(count, ways, committed, WayNotGiven);
        store.NodeWorkTable.Reshape(count, ways, NodeRecord{}, WayNotGiven);
    }
    if (general.TopologyInput == 0) {
        store.WaysPerNode = ways;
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
    const int ways = store.WaysPerNode;
    // The ways held never get fewer.
    store.NodeWorkTable.Grow(store.NodeWorkTable.size(), ways, NodeRecord{}, WayNotGiven);
    for (int node = 1; node <= store.NodeWorkTable.size(); ++node) {
        std::ranges::fill(store.NodeWorkTable.Ways(node).first(static_cast<std::size_t>(ways)),
                          WayNotGiven);
    }
}

std::uint64_t LoadedFileStepBytes(const ProblemStore& store) {
    if (store.General.TopologyInput == 0) {
        return 0;  // deriving end nodes allocates nothing
    }
    const int ways = model::WaysDerived(store);
    return NodeTableBytes(store.NodeTable, store.NodeTable.size(), ways) +
           NodeTableBytes(store.NodeWorkTable, store.NodeWorkTable.size(), ways);
}

LoadedFileStep::Inputs LoadedFileStep::InputsOf(const ProblemStore& store) {
    const GeneralData& general = store.General;
    return {general.TopologyInput,       general.NodeCount,          general.ElementCount,
            general.MaxIncidentElements, store.WaysPerNode,          store.NodeTable.size(),
            store.NodeTable.WaysHeld(),  store.NodeWorkTable.size(), store.NodeWorkTable.WaysHeld(),
            store.ElementTable.size()};
}

bool LoadedFileStep::Run(ProblemStore& store, const MemoryCheck& fits) {
    if (doneFor_ && *doneFor_ == InputsOf(store)) {
        return true;
    }
    doneFor_.reset();  // stays so should the step fail
    const std::uint64_t bytes = LoadedFileStepBytes(store);
    if (bytes != 0 && !fits(bytes)) {
        return false;
    }
    LoadedFileTopologyStep(store);
    doneFor_ = InputsOf(store);
    return true;
}

}  // namespace quillon::app
