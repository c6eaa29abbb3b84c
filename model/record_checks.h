#pragma once

// What counts as entered, shared by the dialogs, the validation and the file text so that all
// agree on which records are complete. Every bound here is also a bound of the table it walks.

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/one_based_table.h"
#include "model/problem_store.h"

namespace quillon::model {

// Degrees of freedom as indexes into the three-element arrays of a node, whatever the count says.
inline int DofCount(const GeneralData& general) {
    return std::clamp(general.DofPerNode, 0, 3);
}

// The ways walked per node: half the maximum incident elements, none when that is negative.
inline int WaysWalked(const GeneralData& general) {
    return std::max(general.MaxIncidentElements / 2, 0);
}

// The last index of 1..mark that exists in the table.
template <class Record>
int LastIndexWithin(int mark, const OneBasedTable<Record>& table) {
    return std::clamp(mark, 0, table.size());
}

// The nodes an input dialog may show and edit: those both node tables hold.
inline int EditableNodes(const ProblemStore& store) {
    return std::min(
        {std::max(store.General.NodeCount, 0), store.NodeTable.size(), store.NodeWorkTable.size()});
}

// The elements an input dialog may show and edit: those both element tables hold.
inline int EditableElements(const ProblemStore& store) {
    return std::min({std::max(store.General.ElementCount, 0), store.ElementTable.size(),
                     store.ElementWorkTable.size()});
}

inline bool CoordinatesComplete(const NodeRecord& node, int dofCount) {
    const auto& c = node.Coordinate;
    return c[0] != NotGiven && c[1] != NotGiven && (dofCount < 3 || c[2] != NotGiven);
}

// A support node: at least one direction in use is not free.
inline bool Restrained(const NodeRecord& node, int dofCount) {
    const auto& r = node.Restraint;
    return std::any_of(r.begin(), r.begin() + dofCount, [](int flag) { return flag != 0; });
}

// A node is an elastic support while one of its constants in use is not 0.
inline bool HasElasticSupport(const NodeRecord& node, int dofCount) {
    const auto& k = node.ElasticConstant;
    return std::any_of(k.begin(), k.begin() + dofCount,
                       [](float constant) { return constant != 0; });
}

// How many nodes in use of the committed table pass a check of a node and the degrees of freedom.
template <class Check>
int CountNodesInUse(const ProblemStore& store, Check check) {
    const int last = LastIndexWithin(store.General.NodeCount, store.NodeTable);
    const int dofCount = DofCount(store.General);
    return static_cast<int>(std::count_if(
        store.NodeTable.begin(), store.NodeTable.begin() + last,
        [&check, dofCount](const NodeRecord& node) { return check(node, dofCount); }));
}

// The support nodes among the nodes in use: what the counts of restraints and elastic supports
// stand for.
inline int RestrainedNodes(const ProblemStore& store) {
    return CountNodesInUse(store, Restrained);
}

inline int ElasticSupportNodes(const ProblemStore& store) {
    return CountNodesInUse(store, HasElasticSupport);
}

// The ways in use of a node: the first `ways` of its list, never past its end. Lists never get
// shorter, so the ways past a lowered maximum wait there for it to be raised again.
inline std::span<const Way> WaysInUse(const NodeRecord& node, int ways) {
    const auto inUse = std::min(static_cast<std::size_t>(std::max(ways, 0)), node.Ways.size());
    return std::span<const Way>(node.Ways).first(inUse);
}

// A way beyond the node's list has not been given.
inline bool WaysComplete(const NodeRecord& node, int waysWalked) {
    if (waysWalked > static_cast<int>(node.Ways.size())) {
        return false;
    }
    return std::none_of(node.Ways.begin(), node.Ways.begin() + waysWalked, [](const Way& way) {
        return way.LeftElement == -1 || way.RightElement == -1;
    });
}

// What the file may carry for a node's topology: every way in use given, each side naming no
// element (0) or an element of the problem. A way a dialog took out of range is not written as if
// it were sound.
inline bool WaysValid(const NodeRecord& node, int waysWalked, int elementCount) {
    const auto named = [elementCount](int element) {
        return element >= 0 && element <= elementCount;
    };
    return WaysComplete(node, waysWalked) &&
           std::all_of(node.Ways.begin(), node.Ways.begin() + waysWalked, [&named](const Way& way) {
               return named(way.LeftElement) && named(way.RightElement);
           });
}

// Both end nodes are nodes of the problem.
inline bool EndNodesGiven(const ElementRecord& element, int nodeCount) {
    return element.LeftNode >= 1 && element.LeftNode <= nodeCount && element.RightNode >= 1 &&
           element.RightNode <= nodeCount;
}

inline bool GroupGiven(const ElementRecord& row) {
    return row.GroupFrom != 0 || row.GroupTo != 0;
}

// A material can be added once it covers elements and every tension slope has its modulus and
// sigma; the mass density and the compression slopes may be left 0.
inline bool MaterialComplete(const MaterialRecord& material) {
    auto given = [](float value) { return value != 0; };
    return material.MaxElementIndex != 0 &&
           std::all_of(material.TensionModulus.begin(), material.TensionModulus.end(), given) &&
           std::all_of(material.TensionSigma.begin(), material.TensionSigma.end(), given);
}

// The last element of a group row: GroupTo 0 is the single element GroupFrom.
inline int LastElementOfGroup(const ElementRecord& row) {
    return row.GroupTo != 0 ? row.GroupTo : row.GroupFrom;
}

// Elements a group row stands for. Wide, so that absurd ranges cannot overflow.
inline std::int64_t ElementsInGroup(const ElementRecord& row) {
    return std::int64_t{LastElementOfGroup(row)} - row.GroupFrom + 1;
}

}  // namespace quillon::model
