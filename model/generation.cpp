/*
 * Places generated nodes on the straight line between two given nodes and builds repeated elements
 * by shifting the numbers and end nodes of source elements. Numbers are worked out in 64 bits and
 * narrowed to int only after the range checks.
 */
#include "model/generation.h"

#include <cstdint>

namespace quillon::model {

std::vector<GeneratedNode> NodesBetween(int from, int to, int step,
                                        const std::array<float, 3>& fromCoordinate,
                                        const std::array<float, 3>& toCoordinate) {
    std::vector<GeneratedNode> nodes;
    // In 64 bits: a step past the last node must not wrap round to a small one.
    for (std::int64_t node = std::int64_t{from} + step; node < to; node += step) {
        // From 1 to 5 with step 2 yields node 3 with share 0.5, so each of its coordinates lies
        // midway between the two given ones.
        const double share = static_cast<double>(node - from) / (to - from);
        GeneratedNode generated{static_cast<int>(node), {}};
        for (std::size_t c = 0; c < generated.Coordinate.size(); ++c) {
            const double start = fromCoordinate[c];
            generated.Coordinate[c] = static_cast<float>(start + share * (toCoordinate[c] - start));
        }
        nodes.push_back(generated);
    }
    return nodes;
}

std::optional<std::vector<GeneratedElement>> RepeatedElements(
    const Repetition& repetition, int elements, int nodes,
    const std::function<std::optional<std::pair<int, int>>(int element)>& endNodes) {
    const Repetition& r = repetition;
    // More elements than the problem has cannot all be given, and asking for them would only
    // spend the time of generating them.
    const std::int64_t count = std::int64_t{r.Last - r.First + 1} * r.Times;
    // The element count is checked before anything is generated, so a repetition that would exceed
    // the problem costs no work.
    if (r.First < 1 || r.Last < r.First || r.Last > elements || r.Times < 1 || count > elements) {
        return std::nullopt;
    }
    auto inRange = [](std::int64_t n, std::int64_t low, std::int64_t high) {
        return n >= low && n <= high;
    };
    std::vector<GeneratedElement> generated;
    for (std::int64_t k = 1; k <= r.Times; ++k) {
        for (int element = r.First; element <= r.Last; ++element) {
            // Each pass k asks for the end nodes of every source element again, so the result is
            // ordered by k, then by element.
            const std::optional<std::pair<int, int>> ends = endNodes(element);
            if (!ends) {
                return std::nullopt;
            }
            // Element 2 with ElementStep 3 on pass 2 becomes element 8; a left node 4 with
            // NodeStep 5 becomes node 14.
            const std::int64_t number = element + k * r.ElementStep;
            const std::int64_t left = ends->first + k * r.NodeStep;
            const std::int64_t right = ends->second + k * r.NodeStep;
            if (!inRange(number, 1, elements) || !inRange(left, 0, nodes) ||
                !inRange(right, 0, nodes)) {
                // Any one element or end node out of range discards everything built so far, so a
                // repetition is given whole or not at all.
                return std::nullopt;
            }
            generated.push_back(
                {static_cast<int>(number), static_cast<int>(left), static_cast<int>(right)});
        }
    }
    return generated;
}

}  // namespace quillon::model
