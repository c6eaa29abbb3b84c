#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/problem_store.h"
#include "preview/element_ends.h"
#include "preview/preview.h"
#include "preview/problem_gaps.h"
#include "ui/drawing.h"

namespace quillon::preview {

// Where node n is drawn; read from the table each time rather than kept, as a drawing of a million
// nodes would otherwise hold as many places besides.
ui::Point NodePlace(const model::ProblemStore& store, int n);

// The middle of an element's bar.
ui::Point Midpoint(const ui::Point& a, const ui::Point& b);

// Where an element shows in the drawing: the middle of its bar, or its one end with coordinates;
// none without both end nodes or without an end that has coordinates.
std::optional<ui::Point> ElementPlace(const model::ProblemStore& store, const EndNodes& ends,
                                      const Flags& noCoordinates);

// Where each gap shows in the drawing, one per gap in order, so that a gap chosen from the list
// can be shown: a node's place, an element's (ElementPlace); for a run, its first node or
// element. None for a node without coordinates, a section, or a line the load passed over.
std::vector<std::optional<ui::Point>> GapPlaces(const model::ProblemStore& store,
                                                std::span<const Gap> gaps,
                                                const ProblemGaps& found);

}  // namespace quillon::preview
