#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/drawing_reader.h"

namespace quillon::exchange {

// The elements of one layer: numbers First to Last, from 1.
struct LayerRange {
    std::string Name;
    int First = 0;
    int Last = 0;
    bool operator==(const LayerRange&) const = default;
};

// The bar structure a drawing's lines make.
struct DrawnStructure {
    std::vector<DrawingPoint> Nodes;            // node n is Nodes[n - 1]
    std::vector<std::pair<int, int>> Elements;  // end nodes (start, end), numbered from 1
    int DofPerNode = 2;
    // The layers that hold an element, in order of their first line.
    std::vector<LayerRange> Layers;
    int ZeroLength = 0;  // lines dropped because their end points merge
    int Duplicates = 0;  // lines dropped because an earlier one joins the same two nodes
    int NotRead = 0;
    std::string LengthUnit;  // empty when the drawing names none of the units known
};

// The end points of the lines become nodes, merged when closer than 1e-6 of the diagonal of the
// drawing's bounding box and numbered in order of first appearance (start point before end
// point); each line that is kept becomes an element, numbered layer by layer. 3 degrees of
// freedom when the nodes' Z values are not all equal.
DrawnStructure StructureOf(const Drawing& drawing);

// The length units a drawing can name, with their $INSUNITS codes.
struct DrawingUnit {
    int Code;
    std::string_view Length;
};
inline constexpr std::array<DrawingUnit, 5> DrawingUnits{
    {{1, "in"}, {2, "ft"}, {4, "mm"}, {5, "cm"}, {6, "m"}}};

// The length unit a $INSUNITS value names: "in", "ft", "mm", "cm", "m"; empty for any other.
std::string LengthUnitOf(int units);
// The $INSUNITS value of a length unit; 0 (none) for a unit not in DrawingUnits.
int InsUnitsOf(std::string_view lengthUnit);

}  // namespace quillon::exchange
