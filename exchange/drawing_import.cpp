#include "exchange/drawing_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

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

// A cell's numbers along X, Y and Z.
using Cell = std::array<std::int64_t, 3>;

std::uint64_t HashOf(const Cell& c) {
    const auto mix = [](std::uint64_t h, std::int64_t v) {
        return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ULL;
    };
    const std::uint64_t h = mix(mix(mix(0xcbf29ce484222325ULL, c[0]), c[1]), c[2]);
    // The low bits pick the slot: fold the high ones in.
    return h ^ (h >> 29);
}

// Points merged with the first point met within the tolerance, found by hashing the cells of a
// grid twice as wide as the tolerance: a point's partners lie in its own cell or the neighbour on
// the side of each axis it is nearer to, 8 cells at most, and fewer where a side lies beyond the
// box, as the Z side of a plane drawing always does. Cells count from the box's low corner, so
// that a drawing far from the origin has cell numbers as small as one near it.
class PointMerger {
  public:
    PointMerger(const DrawingBox& box, double tolerance)
        : low_(box.Low), tolerance_(tolerance), cellWidth_(tolerance > 0 ? 2 * tolerance : 1) {
        for (std::size_t c = 0; c < 3; ++c) {
            lastCell_[c] = CellIndex(box.High, c).first;
        }
    }

    // The number, from 0, of the point this one merges with, or a new one.
    int Merge(const DrawingPoint& p) {
        Cell cell{};
        // Per axis: the cells to look into, from the first to the last.
        Cell from{}, to{};
        for (std::size_t c = 0; c < 3; ++c) {
            const auto [index, fraction] = CellIndex(p, c);
            cell[c] = index;
            // A margin for rounding: near the middle of a cell both neighbours are looked into.
            from[c] = fraction < 0.5 + RoundingMargin && index > 0 ? index - 1 : index;
            to[c] = fraction > 0.5 - RoundingMargin && index < lastCell_[c] ? index + 1 : index;
        }
        int found = -1;
        for (std::int64_t x = from[0]; x <= to[0]; ++x) {
            for (std::int64_t y = from[1]; y <= to[1]; ++y) {
                for (std::int64_t z = from[2]; z <= to[2]; ++z) {
                    for (int i = heads_[Slot({x, y, z})]; i >= 0;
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
        int& head = heads_[Slot(cell)];
        next_.push_back(head);
        head = added;
        points_.push_back(p);
        cells_.push_back(cell);
        if (2 * points_.size() > heads_.size()) {
            Grow();
        }
        return added;
    }

    const std::vector<DrawingPoint>& Points() const { return points_; }

  private:
    static constexpr double RoundingMargin = 1e-6;

    bool Close(const DrawingPoint& a, const DrawingPoint& b) const {
        const double d = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        return d < tolerance_ || d == 0;
    }
    // The cell of the point along an axis, and where in it the point lies, from 0 to 1.
    std::pair<std::int64_t, double> CellIndex(const DrawingPoint& p, std::size_t c) const {
        const double at = (p[c] - low_[c]) / cellWidth_;
        const double index = std::floor(at);
        return {static_cast<std::int64_t>(index), at - index};
    }

    // The slot of the cell's chain: open addressing, probing on from the hashed slot; an empty
    // slot where the cell has none.
    std::size_t Slot(const Cell& cell) const {
        const std::size_t mask = heads_.size() - 1;
        for (std::size_t slot = HashOf(cell) & mask;; slot = (slot + 1) & mask) {
            const int head = heads_[slot];
            if (head < 0 || cells_[static_cast<std::size_t>(head)] == cell) {
                return slot;
            }
        }
    }

    // Twice the slots, each chain moved with its cell, so that probes stay short.
    void Grow() {
        std::vector<int> old(heads_.size() * 2, -1);
        old.swap(heads_);
        for (const int head : old) {
            if (head >= 0) {
                heads_[Slot(cells_[static_cast<std::size_t>(head)])] = head;
            }
        }
    }

    DrawingPoint low_;
    double tolerance_;
    double cellWidth_;
    Cell lastCell_{};
    std::vector<DrawingPoint> points_;
    std::vector<Cell> cells_;                            // the cell of each point
    std::vector<int> heads_ = std::vector<int>(16, -1);  // the slots: a cell's last point, or -1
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
