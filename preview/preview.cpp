#include "preview/preview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "geometry_file/text_fields.h"
#include "model/record_checks.h"
#include "preview/gap_places.h"
#include "preview/group_legend.h"
#include "preview/node_symbols.h"
#include "preview/palette.h"
#include "preview/problem_gaps.h"

namespace quillon::preview {
namespace {

using model::ProblemStore;

double Distance(const ui::Point& a, const ui::Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
}

// The length at which the details of a bar become readable: the median bar, or where there are no
// bars the spacing the nodes would have if spread evenly.
double TypicalLength(std::vector<double> barLengths, const ProblemStore& store,
                     const Flags& noCoordinates) {
    if (!barLengths.empty()) {
        const auto middle = barLengths.begin() + static_cast<std::ptrdiff_t>(barLengths.size() / 2);
        std::nth_element(barLengths.begin(), middle, barLengths.end());
        return *middle;
    }
    std::optional<ui::Point> low;
    std::optional<ui::Point> high;
    int placed = 0;
    for (int n = 1; n < static_cast<int>(noCoordinates.size()); ++n) {
        if (Flagged(noCoordinates, n)) {
            continue;
        }
        const ui::Point p = NodePlace(store, n);
        const ui::Point l = low.value_or(p);
        const ui::Point h = high.value_or(p);
        low = {std::min(l.X, p.X), std::min(l.Y, p.Y), std::min(l.Z, p.Z)};
        high = {std::max(h.X, p.X), std::max(h.Y, p.Y), std::max(h.Z, p.Z)};
        ++placed;
    }
    if (placed < 2) {
        return 0;
    }
    return Distance(*low, *high) / std::sqrt(static_cast<double>(placed));
}

std::size_t Count(const Flags& flags) {
    return static_cast<std::size_t>(std::count(flags.begin() + 1, flags.end(), 1));
}

// Room for everything the drawing will hold, taken at once: a drawing of a million elements
// grown by doubling spends more time on page faults than on drawing.
void Reserve(ui::Drawing& picture, std::vector<double>& barLengths, const ProblemStore& store,
             const ProblemGaps& found) {
    const int dofCount = model::DofCount(store.General);
    const std::size_t nodes = found.NoCoordinates.size() - 1;
    std::size_t bars = 0;
    for (std::size_t e = 1; e < found.Ends.size(); ++e) {
        bars += found.Ends[e].Given() && !found.EndWithoutCoordinates[e] ? 1 : 0;
    }
    std::size_t symbols = Count(found.WaysNotGiven) + Count(found.EndWithoutCoordinates) +
                          Count(found.InNoGroup) + Count(found.BeyondMaterials);  // rings
    for (int n = 1; n <= static_cast<int>(nodes); ++n) {
        if (!Flagged(found.NoCoordinates, n)) {
            symbols += SymbolsAtMost(store.NodeTable[n], dofCount);
        }
    }
    picture.Segments.reserve(bars);
    barLengths.reserve(bars);
    picture.Symbols.reserve(symbols);
    picture.Labels.reserve(nodes - Count(found.NoCoordinates));
}

// Draws every node that has coordinates, ringed where its ways are not given.
void DrawNodes(ui::Drawing& picture, const ProblemStore& store, const ProblemGaps& found) {
    const int dofCount = model::DofCount(store.General);
    for (int n = 1; n < static_cast<int>(found.NoCoordinates.size()); ++n) {
        if (Flagged(found.NoCoordinates, n)) {
            continue;
        }
        const ui::Point at = NodePlace(store, n);
        AddNodeSymbols(picture, n, store.NodeTable[n], dofCount, at);
        if (Flagged(found.WaysNotGiven, n)) {
            AddGapRing(picture, at);
        }
    }
}

// Draws a bar for every element whose end nodes have places, in its group's colour or dashed
// when no group covers it; rings what is missing where it can be placed. True when a bar is
// drawn dashed.
bool DrawElements(ui::Drawing& picture, std::vector<double>& barLengths, const ProblemStore& store,
                  const ProblemGaps& found) {
    bool anyBarInNoGroup = false;
    for (int e = 1; e < static_cast<int>(found.Ends.size()); ++e) {
        const EndNodes& end = found.Ends[static_cast<std::size_t>(e)];
        if (!end.Given()) {
            continue;  // the judgement lists it
        }
        if (Flagged(found.EndWithoutCoordinates, e)) {
            // Marked at the end that has a place, if any.
            if (const std::optional<ui::Point> placed =
                    ElementPlace(store, end, found.NoCoordinates)) {
                AddGapRing(picture, *placed);
            }
            continue;
        }
        const ui::Point from = NodePlace(store, end.Left);
        const ui::Point to = NodePlace(store, end.Right);
        const int group = found.Groups[static_cast<std::size_t>(e)];
        anyBarInNoGroup = anyBarInNoGroup || group == 0;
        picture.Segments.push_back(
            {.From = from,
             .To = to,
             .Ink = group == 0 ? NoGroupInk : GroupColour(group),
             .Style = group == 0 ? ui::LineStyle::Dashed : ui::LineStyle::Solid,
             .Width = 2});
        barLengths.push_back(Distance(from, to));
        if (Flagged(found.InNoGroup, e) || Flagged(found.BeyondMaterials, e)) {
            AddGapRing(picture, Midpoint(from, to));
        }
    }
    return anyBarInNoGroup;
}

}  // namespace

Preview BuildPreview(const ProblemStore& store,
                     std::span<const geometry_file::PassedOverLine> passedOver) {
    const ProblemGaps found = FindGaps(store, Keep::FlagsAndPlaces);
    Preview preview;
    ui::Drawing& picture = preview.Picture;
    picture.ThreeDimensional = model::DofCount(store.General) == 3;
    std::vector<double> barLengths;
    Reserve(picture, barLengths, store, found);
    DrawNodes(picture, store, found);
    const bool anyBarInNoGroup = DrawElements(picture, barLengths, store, found);
    picture.Legend = GroupLegend(store, anyBarInNoGroup);
    const std::string lengthUnit(geometry_file::TrimmedText(store.Units.Length));
    picture.CornerNote = lengthUnit.empty() ? "Length unit not given" : "Lengths in " + lengthUnit;
    picture.DetailLength = TypicalLength(std::move(barLengths), store, found.NoCoordinates);
    preview.Gaps = GapsListed(store, found, passedOver);
    preview.GapPlaces = GapPlaces(store, preview.Gaps, found);
    return preview;
}

}  // namespace quillon::preview
