/*
 * Builds the exchange drawing of the committed structure from the gaps the preview finds. It adds
 * a bar for each element whose end nodes are given and have coordinates, then a numbered point for
 * each node that has coordinates. Every point sits where the preview places that node.
 */
#include "app/structure_drawing.h"

#include <cstddef>
#include <string>

#include "geometry_file/text_fields.h"
#include "preview/gap_places.h"
#include "preview/problem_gaps.h"

namespace quillon::app {
namespace {

exchange::DrawingPoint PointOf(const model::ProblemStore& store, int node) {
    const ui::Point place = preview::NodePlace(store, node);
    return {place.X, place.Y, place.Z};
}

}  // namespace

exchange::StructureDrawing StructureDrawingOf(const model::ProblemStore& store) {
    const preview::ProblemGaps found = preview::FindGaps(store, preview::Keep::FlagsAndPlaces);
    exchange::StructureDrawing drawing;
    drawing.LengthUnit = std::string(geometry_file::TrimmedText(store.Units.Length));
    drawing.Bars.reserve(found.Ends.size());
    // Elements are numbered from 1, so entry 0 of the found tables is passed over.
    for (int e = 1; e < static_cast<int>(found.Ends.size()); ++e) {
        const preview::EndNodes& end = found.Ends[static_cast<std::size_t>(e)];
        // An element whose end nodes are not both given, or whose ends lack coordinates, draws
        // nothing and is not counted as a bar.
        if (!end.Given() || preview::Flagged(found.EndWithoutCoordinates, e)) {
            continue;
        }
        drawing.Bars.push_back({.Start = PointOf(store, end.Left),
                                .End = PointOf(store, end.Right),
                                .Group = found.Groups[static_cast<std::size_t>(e)]});
    }
    drawing.Nodes.reserve(found.NoCoordinates.size());
    for (int n = 1; n < static_cast<int>(found.NoCoordinates.size()); ++n) {
        if (!preview::Flagged(found.NoCoordinates, n)) {
            drawing.Nodes.push_back({.Number = n, .At = PointOf(store, n)});
        }
    }
    return drawing;
}

}  // namespace quillon::app
