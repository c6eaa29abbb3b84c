#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quillon::model {

// A node placed on the straight line between two others.
struct GeneratedNode {
    int Node = 0;
    std::array<float, 3> Coordinate{};
};

// The nodes from + step, from + 2 step, ... below `to`, each at the point of the line from the
// first coordinates to the second that its number gives (node `from` at the first, `to` at the
// second). Needs from < to and step >= 1.
std::vector<GeneratedNode> NodesBetween(int from, int to, int step,
                                        const std::array<float, 3>& fromCoordinate,
                                        const std::array<float, 3>& toCoordinate);

struct GeneratedElement {
    int Element = 0;
    int LeftNode = 0;
    int RightNode = 0;
};

struct Repetition {
    int First = 0;
    int Last = 0;
    int Times = 0;
    int ElementStep = 0;
    int NodeStep = 0;
};

// What repeating elements First..Last `Times` times gives: for k = 1..Times, element e + k *
// ElementStep with end nodes left + k * NodeStep and right + k * NodeStep, in that order.
// `endNodes(e)` gives an element's end nodes, nothing when it lacks one. Nothing at all when a
// source lacks an end node or any element would fall outside 1..elements or any end node outside
// 0..nodes (the range an end node may be typed in), or when it would give more elements than
// the problem has: a repetition is given whole or not at all.
std::optional<std::vector<GeneratedElement>> RepeatedElements(
    const Repetition& repetition, int elements, int nodes,
    const std::function<std::optional<std::pair<int, int>>(int element)>& endNodes);

}  // namespace quillon::model
