#include "preview/preview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "geometry_file/section_judgement.h"
#include "model/number_text.h"
#include "model/record_checks.h"
#include "preview/element_ends.h"
#include "preview/element_groups.h"
#include "preview/gap_list.h"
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

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

ui::Point Axis(int direction) {
    return {direction == 0 ? 1.0 : 0.0, direction == 1 ? 1.0 : 0.0, direction == 2 ? 1.0 : 0.0};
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

void AddRing(ui::Drawing& picture, const ui::Point& at) {
    picture.Symbols.push_back(
        {.At = at, .Kind = ui::SymbolKind::Gap, .Direction = {}, .Ink = GapInk});
}

// The node, its number, a pin where every direction in use is fixed or a roller along each free
// direction otherwise, and a spring along each direction with an elastic constant.
void AddNode(ui::Drawing& picture, int number, const model::NodeRecord& node, int dofCount,
             const ui::Point& at) {
    picture.Symbols.push_back(
        {.At = at, .Kind = ui::SymbolKind::Node, .Direction = {}, .Ink = StructureInk});
    picture.Labels.push_back({.At = at, .Text = IntegerText(number), .Ink = StructureInk});
    const auto fixed = [&node](int k) { return node.Restraint[static_cast<std::size_t>(k)] != 0; };
    if (Restrained(node, dofCount)) {
        bool allFixed = true;
        for (int k = 0; k < dofCount; ++k) {
            allFixed = allFixed && fixed(k);
        }
        if (allFixed) {
            picture.Symbols.push_back(
                {.At = at, .Kind = ui::SymbolKind::Pin, .Direction = {}, .Ink = StructureInk});
        }
        for (int k = 0; k < dofCount && !allFixed; ++k) {
            if (!fixed(k)) {
                picture.Symbols.push_back({.At = at,
                                           .Kind = ui::SymbolKind::Roller,
                                           .Direction = Axis(k),
                                           .Ink = StructureInk});
            }
        }
    }
    for (int k = 0; k < dofCount; ++k) {
        if (node.ElasticConstant[static_cast<std::size_t>(k)] != 0) {
            picture.Symbols.push_back({.At = at,
                                       .Kind = ui::SymbolKind::Spring,
                                       .Direction = Axis(k),
                                       .Ink = StructureInk});
        }
    }
}

// "Elements 1 to 5: area 0.005 m2" for each group the file holds, as many as have a colour of
// their own; the rest are counted.
std::vector<ui::LegendEntry> GroupLegend(const ProblemStore& store, bool anyInNoGroup) {
    std::vector<ui::LegendEntry> legend;
    const std::string unit = Trimmed(store.Units.Area);
    int ordinal = 0;
    geometry_file::ForEachGroupRow(store, [&](int, const model::ElementRecord& row) {
        if (++ordinal > static_cast<int>(GroupPalette.size())) {
            return;
        }
        const int last = LastElementOfGroup(row);
        const std::string elements =
            last == row.GroupFrom
                ? "Element " + IntegerText(row.GroupFrom)
                : "Elements " + IntegerText(row.GroupFrom) + " to " + IntegerText(last);
        std::string text = elements + ": area " + model::RealDisplayText(row.Area);
        if (!unit.empty()) {
            text += " " + unit;
        }
        legend.push_back({GroupColour(ordinal), std::move(text)});
    });
    const int more = ordinal - static_cast<int>(GroupPalette.size());
    if (more > 0) {
        legend.push_back({StructureInk, IntegerText(more) + " more groups, in the same colours"});
    }
    if (anyInNoGroup) {
        legend.push_back({NoGroupInk, "In no element group (dashed)"});
    }
    return legend;
}

// The length at which the details of a bar become readable: the median bar, or where there are no
// bars the spacing the nodes would have if spread evenly.
double TypicalLength(std::vector<double> barLengths, const std::vector<ui::Point>& placed) {
    if (!barLengths.empty()) {
        const auto middle = barLengths.begin() + static_cast<std::ptrdiff_t>(barLengths.size() / 2);
        std::nth_element(barLengths.begin(), middle, barLengths.end());
        return *middle;
    }
    if (placed.size() < 2) {
        return 0;
    }
    ui::Point low = placed.front();
    ui::Point high = placed.front();
    for (const ui::Point& p : placed) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
    }
    return Distance(low, high) / std::sqrt(static_cast<double>(placed.size()));
}

std::string OutOf(std::int64_t complete, int count, std::string_view what) {
    return std::to_string(complete) + " of " + IntegerText(count) + " " + std::string(what);
}

std::string TopologySection(const ProblemStore& store, const SectionJudgement& judged) {
    if (store.General.TopologyInput == 0) {
        return "Node&Topology section in error: " + OutOf(judged.CompleteTopology,
                                                          store.General.NodeCount,
                                                          "nodes have all their incident elements");
    }
    return "Element&Topology section in error: " + OutOf(judged.CompleteTopology,
                                                         store.General.ElementCount,
                                                         "elements have both end nodes");
}

}  // namespace

Preview BuildPreview(const ProblemStore& store) {
    const model::GeneralData& general = store.General;
    const int nodes = std::max(general.NodeCount, 0);
    const int elements = std::max(general.ElementCount, 0);
    const int dofCount = model::DofCount(general);

    Flags noCoordinates = FlagsFor(nodes);
    Flags waysNotGiven = FlagsFor(nodes);
    Flags endsNotJudged = FlagsFor(elements);
    const SectionJudgement judged = geometry_file::JudgeSections(store, [&](RecordGap gap, int i) {
        switch (gap) {
            case RecordGap::NodeWithoutCoordinates:
                Flag(noCoordinates, i);
                break;
            case RecordGap::NodeWaysNotGiven:
                Flag(waysNotGiven, i);
                break;
            case RecordGap::ElementWithoutEndNodes:
                Flag(endsNotJudged, i);
                break;
        }
    });
    const std::vector<EndNodes> ends = ElementEnds(store, endsNotJudged);
    const std::vector<int> groups = FirstGroupOfElements(store);

    Preview preview;
    ui::Drawing& picture = preview.Picture;
    picture.ThreeDimensional = dofCount == 3;

    std::vector<ui::Point> points(static_cast<std::size_t>(nodes) + 1);
    std::vector<ui::Point> placed;
    for (int n = 1; n <= nodes; ++n) {
        if (Flagged(noCoordinates, n)) {
            continue;
        }
        const ui::Point at = PointOf(store.NodeTable[n], dofCount);
        points[static_cast<std::size_t>(n)] = at;
        placed.push_back(at);
        AddNode(picture, n, store.NodeTable[n], dofCount, at);
        if (Flagged(waysNotGiven, n)) {
            AddRing(picture, at);
        }
    }

    Flags endsMissing = FlagsFor(elements);
    Flags endWithoutCoordinates = FlagsFor(elements);
    Flags inNoGroup = FlagsFor(elements);
    Flags beyondMaterials = FlagsFor(elements);
    std::vector<double> barLengths;
    bool anyBarInNoGroup = false;
    for (int e = 1; e <= elements; ++e) {
        const int group = groups[static_cast<std::size_t>(e)];
        if (group == 0) {
            Flag(inNoGroup, e);
        }
        if (e > judged.LargestMaterialIndex) {
            Flag(beyondMaterials, e);
        }
        const EndNodes& end = ends[static_cast<std::size_t>(e)];
        if (!end.Given()) {
            Flag(endsMissing, e);
            continue;
        }
        const ui::Point& from = points[static_cast<std::size_t>(end.Left)];
        const ui::Point& to = points[static_cast<std::size_t>(end.Right)];
        const bool fromPlaced = !Flagged(noCoordinates, end.Left);
        const bool toPlaced = !Flagged(noCoordinates, end.Right);
        if (!fromPlaced || !toPlaced) {
            // Marked at the end that has a place, if any.
            Flag(endWithoutCoordinates, e);
            if (fromPlaced || toPlaced) {
                AddRing(picture, fromPlaced ? from : to);
            }
            continue;
        }
        anyBarInNoGroup = anyBarInNoGroup || group == 0;
        picture.Segments.push_back(
            {.From = from,
             .To = to,
             .Ink = group == 0 ? NoGroupInk : GroupColour(group),
             .Style = group == 0 ? ui::LineStyle::Dashed : ui::LineStyle::Solid,
             .Width = 2});
        barLengths.push_back(Distance(from, to));
        if (Flagged(inNoGroup, e) || Flagged(beyondMaterials, e)) {
            AddRing(picture, Midpoint(from, to));
        }
    }

    picture.Legend = GroupLegend(store, anyBarInNoGroup);
    const std::string lengthUnit = Trimmed(store.Units.Length);
    picture.CornerNote = lengthUnit.empty() ? "Length unit not given" : "Lengths in " + lengthUnit;
    picture.DetailLength = TypicalLength(std::move(barLengths), placed);

    GapList gaps;
    gaps.AddRecords(GapKind::NodeWithoutCoordinates, noCoordinates);
    if (judged.Errors.Coordinates) {
        gaps.AddSection("Node&Coordinates section in error: " +
                        OutOf(judged.CompleteCoordinates, general.NodeCount,
                              "nodes have complete coordinates"));
    }
    gaps.AddRecords(GapKind::NodeWaysNotGiven, waysNotGiven);
    gaps.AddRecords(GapKind::ElementWithoutEndNodes, endsMissing);
    gaps.AddRecords(GapKind::ElementNodeWithoutCoordinates, endWithoutCoordinates);
    if (judged.Errors.NodeTopology || judged.Errors.ElementTopology) {
        gaps.AddSection(TopologySection(store, judged));
    }
    gaps.AddRecords(GapKind::ElementInNoGroup, inNoGroup);
    if (judged.Errors.ElementData) {
        gaps.AddSection("Element_Data section in error: the element groups add up to " +
                        std::to_string(judged.ElementsInGroups) +
                        (judged.ElementsInGroups == 1 ? " element, not " : " elements, not ") +
                        IntegerText(general.ElementCount));
    }
    gaps.AddRecords(GapKind::ElementBeyondMaterials, beyondMaterials);
    if (judged.Errors.Materials) {
        gaps.AddSection("Materials section in error: the largest maximum element index is " +
                        IntegerText(judged.LargestMaterialIndex) + ", not " +
                        IntegerText(general.ElementCount));
    }
    preview.Gaps = gaps.Take();
    return preview;
}

}  // namespace quillon::preview
