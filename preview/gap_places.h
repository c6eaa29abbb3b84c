#pragma once

#include <optional>
#include <span>
#include <vector>

#include "preview/element_ends.h"
#include "preview/preview.h"
#include "preview/problem_gaps.h"
#include "ui/drawing.h"

namespace quillon::preview {

// The middle of an element's bar.
ui::Point Midpoint(const ui::Point& a, const ui::Point& b);

// Where an element shows in the drawing: the middle of its bar, or its one end with coordinates;
// none without both end nodes or without an end that has coordinates. `points` holds each node's
// place (index 0 unused).
std::optional<ui::Point> ElementPlace(const EndNodes& ends, const Flags& noCoordinates,
                                      const std::vector<ui::Point>& points);

// Where each gap shows in the drawing, one per gap in order, so that a gap chosen from the list
// can be shown: a node's place, an element's (ElementPlace); for a run, its first node or
// element. None for a node without coordinates, a section, or a line the load passed over.
std::vector<std::optional<ui::Point>> GapPlaces(std::span<const Gap> gaps, const ProblemGaps& found,
                                                const std::vector<ui::Point>& points);

}  // namespace quillon::preview
