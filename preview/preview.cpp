#include "preview/preview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "geometry_file/section_judgement.h"
#include "geometry_file/text_fields.h"
#include "model/number_text.h"
#include "model/record_checks.h"
#include "preview/element_ends.h"
#include "preview/element_groups.h"
#include "preview/gap_list.h"
#include "preview/group_legend.h"
#include "preview/node_symbols.h"
#include "preview/palette.h"

namespace quillon::preview {
namespace {

using geometry_file::RecordGap;
using geometry_file::SectionJudgement;
using model::IntegerText;
using model::ProblemStore;

// One flag per node or element, index 0 unused.
using Flags = std::vector<char>;

Flags FlagsFor(int count) {
    return Flags(static_cast<std::size_t>(count) + 1, 0);
}

bool Flagged(const Flags& flags, int index) {
    return flags[static_cast<std::size_t>(index)] != 0;
}

void Flag(Flags& flags, int index) {
    flags[static_cast<std::size_t>(index)] = 1;
}

ui::Point PointOf(const model::NodeRecord& node, int dofCount) {
    return {node.Coordinate[0], node.Coordinate[1], dofCount == 3 ? node.Coordinate[2] : 0.0};
}

double Distance(const ui::Point& a, const ui::Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
}

ui::Point Midpoint(const ui::Point& a, const ui::Point& b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

// The length at which the details of a bar become readable: the median bar, or where there are no
// bars the spacing the nodes would have if spread evenly.
double TypicalLength(std::vector<double> barLengths, const std::vector<ui::Point>& points,
                     const Flags& noCoordinates) {
    if (!barLengths.empty()) {
        const auto middle = barLengths.begin() + static_cast<std::ptrdiff_t>(barLengths.size() / 2);
        std::nth_element(barLengths.begin(), middle, barLengths.end());
        return *middle;
    }
    std::optional<ui::Point> low;
    std::optional<ui::Point> high;
    int placed = 0;
    for (int n = 1; n < static_cast<int>(points.size()); ++n) {
        if (Flagged(noCoordinates, n)) {
            continue;
        }
        const ui::Point& p = points[static_cast<std::size_t>(n)];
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

std::string OutOf(std::int64_t complete, int count, std::string_view what) {
    return std::to_string(complete) + " of " + IntegerText(count) + " " + std::string(what);
}

std::string TopologySection(const ProblemStore& store, const SectionJudgement& judged) {
    const model::GeneralData& general = store.General;
    if (general.TopologyInput == 0) {
        std::string text =
            "Node&Topology section in error: " + OutOf(judged.CompleteTopology, general.NodeCount,
                                                       "nodes have all their incident elements");
        if (judged.ElementsWithBothEnds != std::max(general.ElementCount, 0)) {
            text += ", " + OutOf(judged.ElementsWithBothEnds, general.ElementCount,
                                 "elements have both end nodes");
        }
        return text;
    }
    return "Element&Topology section in error: " + OutOf(judged.CompleteTopology,
                                                         store.General.ElementCount,
                                                         "elements have both end nodes");
}

// The writer's verdicts, and the nodes and elements they found missing.
struct Judged {
    SectionJudgement Sections;
    Flags NoCoordinates;
    Flags WaysNotGiven;
    Flags EndsNotGiven;
};

Judged Judge(const ProblemStore& store) {
    Judged judged{.Sections = {},
                  .NoCoordinates = FlagsFor(std::max(store.General.NodeCount, 0)),
                  .WaysNotGiven = FlagsFor(std::max(store.General.NodeCount, 0)),
                  .EndsNotGiven = FlagsFor(std::max(store.General.ElementCount, 0))};
    judged.Sections = geometry_file::JudgeSections(store, [&judged](RecordGap gap, int i) {
        switch (gap) {
            case RecordGap::NodeWithoutCoordinates:
                Flag(judged.NoCoordinates, i);
                break;
            case RecordGap::NodeWaysNotGiven:
                Flag(judged.WaysNotGiven, i);
                break;
            case RecordGap::ElementWithoutEndNodes:
                Flag(judged.EndsNotGiven, i);
                break;
        }
    });
    return judged;
}

// Draws every node that has coordinates, ringed where its ways are not given; returns the place
// of each node (index 0 unused).
std::vector<ui::Point> DrawNodes(ui::Drawing& picture, const ProblemStore& store,
                                 const Judged& judged) {
    const int dofCount = model::DofCount(store.General);
    std::vector<ui::Point> points(judged.NoCoordinates.size());
    for (int n = 1; n < static_cast<int>(points.size()); ++n) {
        if (Flagged(judged.NoCoordinates, n)) {
            continue;
        }
        const ui::Point at = PointOf(store.NodeTable[n], dofCount);
        points[static_cast<std::size_t>(n)] = at;
        AddNodeSymbols(picture, n, store.NodeTable[n], dofCount, at);
        if (Flagged(judged.WaysNotGiven, n)) {
            AddGapRing(picture, at);
        }
    }
    return points;
}

// What the elements lack, found while their bars are drawn.
struct ElementGaps {
    Flags EndWithoutCoordinates;
    Flags InNoGroup;
    Flags BeyondMaterials;
    bool AnyBarInNoGroup = false;
    std::vector<double> BarLengths;
};

// Draws a bar for every element whose end nodes have places, in its group's colour or dashed
// when no group covers it; rings what is missing where it can be placed.
ElementGaps DrawElements(ui::Drawing& picture, const ProblemStore& store, const Judged& judged,
                         const std::vector<ui::Point>& points) {
    const int elements = std::max(store.General.ElementCount, 0);
    const std::vector<EndNodes> ends = ElementEnds(store, judged.EndsNotGiven);
    const std::vector<int> groups = FirstGroupOfElements(store);
    ElementGaps gaps{.EndWithoutCoordinates = FlagsFor(elements),
                     .InNoGroup = FlagsFor(elements),
                     .BeyondMaterials = FlagsFor(elements),
                     .AnyBarInNoGroup = false,
                     .BarLengths = {}};
    for (int e = 1; e <= elements; ++e) {
        const int group = groups[static_cast<std::size_t>(e)];
        if (group == 0) {
            Flag(gaps.InNoGroup, e);
        }
        if (e > judged.Sections.LargestMaterialIndex) {
            Flag(gaps.BeyondMaterials, e);
        }
        const EndNodes& end = ends[static_cast<std::size_t>(e)];
        if (!end.Given()) {
            continue;  // the judgement lists it
        }
        const ui::Point& from = points[static_cast<std::size_t>(end.Left)];
        const ui::Point& to = points[static_cast<std::size_t>(end.Right)];
        const bool fromPlaced = !Flagged(judged.NoCoordinates, end.Left);
        const bool toPlaced = !Flagged(judged.NoCoordinates, end.Right);
        if (!fromPlaced || !toPlaced) {
            // Marked at the end that has a place, if any.
            Flag(gaps.EndWithoutCoordinates, e);
            if (fromPlaced || toPlaced) {
                AddGapRing(picture, fromPlaced ? from : to);
            }
            continue;
        }
        gaps.AnyBarInNoGroup = gaps.AnyBarInNoGroup || group == 0;
        picture.Segments.push_back(
            {.From = from,
             .To = to,
             .Ink = group == 0 ? NoGroupInk : GroupColour(group),
             .Style = group == 0 ? ui::LineStyle::Dashed : ui::LineStyle::Solid,
             .Width = 2});
        gaps.BarLengths.push_back(Distance(from, to));
        if (Flagged(gaps.InNoGroup, e) || Flagged(gaps.BeyondMaterials, e)) {
            AddGapRing(picture, Midpoint(from, to));
        }
    }
    return gaps;
}

// The lines the load passed over, then each section's records, then the section itself when the
// error block would list it.
std::vector<Gap> ListGaps(const ProblemStore& store, const Judged& judged,
                          const ElementGaps& elements,
                          std::span<const geometry_file::PassedOverLine> passedOver) {
    const model::GeneralData& general = store.General;
    const SectionJudgement& sections = judged.Sections;
    GapList gaps;
    gaps.AddPassedOverLines(passedOver);
    gaps.AddRecords(GapKind::NodeWithoutCoordinates, judged.NoCoordinates);
    if (sections.Errors.Coordinates) {
        gaps.AddSection("Node&Coordinates section in error: " +
                        OutOf(sections.CompleteCoordinates, general.NodeCount,
                              "nodes have complete coordinates"));
    }
    gaps.AddRecords(GapKind::NodeWaysNotGiven, judged.WaysNotGiven);
    gaps.AddRecords(GapKind::ElementWithoutEndNodes, judged.EndsNotGiven);
    gaps.AddRecords(GapKind::ElementNodeWithoutCoordinates, elements.EndWithoutCoordinates);
    if (sections.Errors.NodeTopology || sections.Errors.ElementTopology) {
        gaps.AddSection(TopologySection(store, sections));
    }
    gaps.AddRecords(GapKind::ElementInNoGroup, elements.InNoGroup);
    if (sections.Errors.ElementData) {
        gaps.AddSection("Element_Data section in error: the element groups add up to " +
                        std::to_string(sections.ElementsInGroups) +
                        (sections.ElementsInGroups == 1 ? " element, not " : " elements, not ") +
                        IntegerText(general.ElementCount));
    }
    gaps.AddRecords(GapKind::ElementBeyondMaterials, elements.BeyondMaterials);
    if (sections.Errors.Materials) {
        gaps.AddSection("Materials section in error: the largest maximum element index is " +
                        IntegerText(sections.LargestMaterialIndex) + ", not " +
                        IntegerText(general.ElementCount));
    }
    return gaps.Take();
}

}  // namespace

Preview BuildPreview(const ProblemStore& store,
                     std::span<const geometry_file::PassedOverLine> passedOver) {
    const Judged judged = Judge(store);
    Preview preview;
    ui::Drawing& picture = preview.Picture;
    picture.ThreeDimensional = model::DofCount(store.General) == 3;
    const std::vector<ui::Point> points = DrawNodes(picture, store, judged);
    ElementGaps elements = DrawElements(picture, store, judged, points);
    picture.Legend = GroupLegend(store, elements.AnyBarInNoGroup);
    const std::string lengthUnit(geometry_file::TrimmedText(store.Units.Length));
    picture.CornerNote = lengthUnit.empty() ? "Length unit not given" : "Lengths in " + lengthUnit;
    picture.DetailLength =
        TypicalLength(std::move(elements.BarLengths), points, judged.NoCoordinates);
    preview.Gaps = ListGaps(store, judged, elements, passedOver);
    return preview;
}

}  // namespace quillon::preview
