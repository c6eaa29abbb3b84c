#include "ui/cell_thinning.h"

#include <algorithm>
#include <cmath>

namespace quillon::ui {

namespace {

// Cells along a side of so many pixels; a side of no pixels still has one.
std::int64_t CellsAlong(double pixels, double cell) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(pixels / cell)));
}

}  // namespace

CellThinning::CellThinning(double width, double height, double cellPixels)
    : cell_(std::max(1.0, cellPixels)),
      columns_(CellsAlong(width, cell_)),
      rows_(CellsAlong(height, cell_)),
      taken_(static_cast<std::size_t>(columns_ * rows_), 0) {}

CellThinning::Shown CellThinning::Take(const PlanePoint& from, const PlanePoint& to) {
    if (std::abs(to.X - from.X) > cell_ || std::abs(to.Y - from.Y) > cell_) {
        return Shown::Line;
    }
    const PlanePoint corner = CellCorner(from, to);
    const double column = corner.X / cell_;
    const double row = corner.Y / cell_;
    // Compared before the conversion, so a middle far off screen (or not a number) never
    // becomes an index.
    if (!(column >= 0 && column < static_cast<double>(columns_) && row >= 0 &&
          row < static_cast<double>(rows_))) {
        return Shown::Line;
    }
    const auto index = static_cast<std::size_t>(static_cast<std::int64_t>(row) * columns_ +
                                                static_cast<std::int64_t>(column));
    if (taken_[index] != 0) {
        return Shown::Dropped;
    }
    taken_[index] = 1;
    return Shown::Cell;
}

PlanePoint CellThinning::CellCorner(const PlanePoint& from, const PlanePoint& to) const {
    return {std::floor((from.X + to.X) / 2 / cell_) * cell_,
            std::floor((from.Y + to.Y) / 2 / cell_) * cell_};
}

std::size_t SampleStride(std::size_t lines, std::size_t mostLines) {
    const std::size_t most = std::max<std::size_t>(1, mostLines);
    return lines <= most ? 1 : (lines + most - 1) / most;
}

}  // namespace quillon::ui
