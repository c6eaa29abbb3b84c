#include "preview/gap_places.h"

namespace quillon::preview {

ui::Point Midpoint(const ui::Point& a, const ui::Point& b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

std::optional<ui::Point> ElementPlace(const EndNodes& ends, const Flags& noCoordinates,
                                      const std::vector<ui::Point>& points) {
    if (!ends.Given()) {
        return std::nullopt;
    }
    const bool leftPlaced = !Flagged(noCoordinates, ends.Left);
    const bool rightPlaced = !Flagged(noCoordinates, ends.Right);
    const ui::Point& left = points[static_cast<std::size_t>(ends.Left)];
    const ui::Point& right = points[static_cast<std::size_t>(ends.Right)];
    if (leftPlaced && rightPlaced) {
        return Midpoint(left, right);
    }
    if (leftPlaced || rightPlaced) {
        return leftPlaced ? left : right;
    }
    return std::nullopt;
}

std::vector<std::optional<ui::Point>> GapPlaces(std::span<const Gap> gaps, const ProblemGaps& found,
                                                const std::vector<ui::Point>& points) {
    std::vector<std::optional<ui::Point>> places;
    places.reserve(gaps.size());
    for (const Gap& gap : gaps) {
        std::optional<ui::Point> place;
        switch (gap.Kind) {
            case GapKind::NodeWaysNotGiven:
                if (!Flagged(found.NoCoordinates, gap.First)) {
                    place = points[static_cast<std::size_t>(gap.First)];
                }
                break;
            case GapKind::ElementNodeWithoutCoordinates:
            case GapKind::ElementInNoGroup:
            case GapKind::ElementBeyondMaterials:
                place = ElementPlace(found.Ends[static_cast<std::size_t>(gap.First)],
                                     found.NoCoordinates, points);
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
