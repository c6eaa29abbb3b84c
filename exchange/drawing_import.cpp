#include "exchange/drawing_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "exchange/drawing_box.h"

namespace quillon::exchange {

namespace {

constexpr double MergeFraction = 1e-6;

// The bounding box of the lines' end points.
DrawingBox BoundsOf(const std::vector<DrawingLine>& lines) {
    DrawingBox box;
    for (const DrawingLine& line : lines) {
        box.Add(line.Start);
        box.Add(line.End);
    }
    return box;
}

struct Cell {
    std::int64_t X, Y, Z;
    bool operator==(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(const Cell& c) const {
        const auto mix = [](std::uint64_t h, std::int64_t v) {
            return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ULL;
        };
        return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ULL, c.X), c.Y), c.Z));
    }
};

// Points merged with the first point met within the tolerance: the grid's cells are as wide as
// the tolerance, so a point's partners lie in its own cell or the 26 around it. Cells count from
// the box's low corner, so that a drawing far from the origin has cell numbers as small as one
// near it.
class PointMerger {
  public:
    PointMerger(const DrawingBox& box, double tolerance)
        : low_(box.Low), tolerance_(tolerance), cellWidth_(tolerance > 0 ? tolerance : 1) {}

    // The number, from 0, of the point this one merges with, or a new one.
    int Merge(const DrawingPoint& p) {
        const Cell cell = CellOf(p);
        int found = -1;
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto at = heads_.find({cell.X + dx, cell.Y + dy, cell.Z + dz});
                    for (int i = at == heads_.end() ? -1 : at->second; i >= 0;
                         i = next_[static_cast<std::size_t>(i)]) {
                        if ((found < 0 || i < found) &&
                            Close(points_[static_cast<std::size_t>(i)], p)) {
                            found = i;
                        }
                    }
                }
            }
        }
        if (found >= 0) {
            return found;
        }
        const int added = static_cast<int>(points_.size());
        points_.push_back(p);
        auto [head, isNew] = heads_.try_emplace(cell, added);
        next_.push_back(isNew ? -1 : head->second);
        head->second = added;
        return added;
    }

    const std::vector<DrawingPoint>& Points() const { return points_; }

  private:
    bool Close(const DrawingPoint& a, const DrawingPoint& b) const {
        const double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        return d < tolerance_ || d == 0;
    }
    Cell CellOf(const DrawingPoint& p) const {
        const auto index = [this, &p](std::size_t c) {
            return static_cast<std::int64_t>(std::floor((p[c] - low_[c]) / cellWidth_));
        };
        return {index(0), index(1), index(2)};
    }

    DrawingPoint low_;
    double tolerance_;
    double cellWidth_;
    std::vector<DrawingPoint> points_;
    std::unordered_map<Cell, int, CellHash> heads_;
    std::vector<int> next_;  // the point met before in the same cell, or -1
};

}  // namespace

std::string LengthUnitOf(int units) {
    for (const DrawingUnit& unit : DrawingUnits) {
        if (unit.Code == units) {
            return std::string(unit.Length);
        }
    }
    return {};
}

int InsUnitsOf(std::string_view lengthUnit) {
    for (const DrawingUnit& unit : DrawingUnits) {
        if (unit.Length == lengthUnit) {
            return unit.Code;
        }
    }
    return 0;
}

DrawnStructure StructureOf(const Drawing& drawing) {
    DrawnStructure structure;
    structure.NotRead = drawing.NotRead;
    structure.LengthUnit = LengthUnitOf(drawing.Units);

    const DrawingBox box = BoundsOf(drawing.Lines);
    PointMerger merger(box, MergeFraction * box.Diagonal());
    struct Kept {
        int Start, End, Layer;
    };
    std::vector<Kept> kept;
    std::unordered_set<std::uint64_t> joined;
    for (const DrawingLine& line : drawing.Lines) {
        const int start = merger.Merge(line.Start);
        const int end = merger.Merge(line.End);
        if (start == end) {
            ++structure.ZeroLength;
            continue;
        }
        const auto low = static_cast<std::uint64_t>(std::min(start, end));
        const auto high = static_cast<std::uint64_t>(std::max(start, end));
        if (!joined.insert(low << 32 | high).second) {
            ++structure.Duplicates;
            continue;
        }
        kept.push_back({start, end, line.Layer});
    }

    // Points of dropped lines alone make no node: the nodes are numbered over the kept lines.
    std::vector<int> node(merger.Points().size(), 0);
    const auto number = [&](int point) {
        int& n = node[static_cast<std::size_t>(point)];
        if (n == 0) {
            structure.Nodes.push_back(merger.Points()[static_cast<std::size_t>(point)]);
            n = static_cast<int>(structure.Nodes.size());
        }
        return n;
    };
    std::vector<std::pair<int, int>> ends;
    ends.reserve(kept.size());
    for (const Kept& line : kept) {
        const int start = number(line.Start);
        ends.emplace_back(start, number(line.End));
    }

    // Layer by layer, in order of each layer's first kept line, lines in file order within one.
    std::vector<int> order(drawing.Layers.size(), -1);
    std::vector<int> counts;
    for (const Kept& line : kept) {
        int& o = order[static_cast<std::size_t>(line.Layer)];
        if (o < 0) {
            o = static_cast<int>(counts.size());
            counts.push_back(0);
            structure.Layers.push_back(
                {drawing.Layers[static_cast<std::size_t>(line.Layer)], 0, 0});
        }
        ++counts[static_cast<std::size_t>(o)];
    }
    std::vector<int> next(counts.size(), 0);
    int first = 1;
    for (std::size_t l = 0; l < counts.size(); ++l) {
        structure.Layers[l].First = first;
        structure.Layers[l].Last = first + counts[l] - 1;
        next[l] = first - 1;
        first += counts[l];
    }
    structure.Elements.resize(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto o = static_cast<std::size_t>(order[static_cast<std::size_t>(kept[i].Layer)]);
        structure.Elements[static_cast<std::size_t>(next[o]++)] = ends[i];
    }

    const bool flat =
        std::all_of(structure.Nodes.begin(), structure.Nodes.end(),
                    [&](const DrawingPoint& p) { return p[2] == structure.Nodes.front()[2]; });
    structure.DofPerNode = flat ? 2 : 3;
    return structure;
}

}  // namespace quillon::exchange
