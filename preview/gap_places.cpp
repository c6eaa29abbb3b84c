/*
 * Finds where nodes, elements and listed gaps appear in the drawing, reading coordinates from the
 * node table on each call. GapPlaces walks the gaps in order and picks a position by gap kind. It
 * uses the ends and no-coordinate flags FindGaps produced, so its result lines up one to one with
 * the gap list.
 */
#include "preview/gap_places.h"

#include "model/record_checks.h"

namespace quillon::preview {

ui::Point NodePlace(const model::ProblemStore& store, int n) {
    const model::NodeRecord& node = store.NodeTable[n];
    // The third coordinate is read only when the general data gives three degrees of freedom.
    // Otherwise Z is 0 and the problem stays flat.
    return {node.Coordinate[0], node.Coordinate[1],
            model::DofCount(store.General) == 3 ? node.Coordinate[2] : 0.0};
}

ui::Point Midpoint(const ui::Point& a, const ui::Point& b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

std::optional<ui::Point> ElementPlace(const model::ProblemStore& store, const EndNodes& ends,
                                      const Flags& noCoordinates) {
    if (!ends.Given()) {
        return std::nullopt;
    }
    // Given() has ensured both ends are non-zero. A flag here means that node has no coordinates,
    // so only unflagged ends reach NodePlace.
    const bool leftPlaced = !Flagged(noCoordinates, ends.Left);
    const bool rightPlaced = !Flagged(noCoordinates, ends.Right);
    if (leftPlaced && rightPlaced) {
        return Midpoint(NodePlace(store, ends.Left), NodePlace(store, ends.Right));
    }
    if (leftPlaced || rightPlaced) {
        // With one end placed, the element is shown at that end: if the left end is flagged and
        // the right is not, the right node's place is used.
        return NodePlace(store, leftPlaced ? ends.Left : ends.Right);
    }
    return std::nullopt;
}

std::vector<std::optional<ui::Point>> GapPlaces(const model::ProblemStore& store,
                                                std::span<const Gap> gaps,
                                                const ProblemGaps& found) {
    std::vector<std::optional<ui::Point>> places;
    places.reserve(gaps.size());
    for (const Gap& gap : gaps) {
        std::optional<ui::Point> place;
        switch (gap.Kind) {
            case GapKind::NodeWaysNotGiven:
                // A run is placed at its first node, and only if that node has coordinates.
                if (!Flagged(found.NoCoordinates, gap.First)) {
                    place = NodePlace(store, gap.First);
                }
                break;
            case GapKind::ElementNodeWithoutCoordinates:
            case GapKind::ElementInNoGroup:
            case GapKind::ElementBeyondMaterials:
                // Ends is indexed by the run's first element, so found must come from FindGaps
                // with Keep::FlagsAndPlaces; with Keep::Flags the ends are cleared.
                place = ElementPlace(store, found.Ends[static_cast<std::size_t>(gap.First)],
                                     found.NoCoordinates);
                break;
            case GapKind::NodeWithoutCoordinates:
            case GapKind::ElementWithoutEndNodes:
            case GapKind::SectionInError:
            case GapKind::LinePassedOver:
                break;
        }
        places.push_back(place);
    }
    return places;
}

}  // namespace quillon::preview
