#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/view_transform.h"

namespace quillon::ui {

// Thins a dense drawing into a quick picture while the person zooms, pans or turns it: the
// screen is cut into square cells, and the lines short enough to lie within a cell are shown
// by filling their cell, once, however many crowd into it; a dense part of the drawing,
// which the exact picture covers solidly, thus stays covered. A line longer than a cell, or whose
// middle falls off the screen, is drawn as it is, so the picture keeps its shape at every zoom.
// Made afresh for each picture.
class CellThinning {
  public:
    // A width x height screen in pixels, cells of cellPixels (at least one pixel) on a side.
    CellThinning(double width, double height, double cellPixels);

    enum class Shown {
        Line,     // drawn as it is
        Cell,     // the first short line in its cell: the cell is filled
        Dropped,  // its cell is filled already
    };
    // What becomes of the line between two pixels; a short line takes its cell.
    Shown Take(const PlanePoint& from, const PlanePoint& to);

    // The top left corner of the cell a short line takes: the cell of its middle.
    PlanePoint CellCorner(const PlanePoint& from, const PlanePoint& to) const;
    double CellPixels() const { return cell_; }

  private:
    double cell_;
    std::int64_t columns_;
    std::int64_t rows_;
    std::vector<std::uint8_t> taken_;
};

// Every how many lines of a drawing a quick picture looks at, so that it looks at no more than
// about mostLines (at least one) whatever the drawing's size: 1 for a drawing that small, and the
// lines looked at spread evenly over the rest.
std::size_t SampleStride(std::size_t lines, std::size_t mostLines);

}  // namespace quillon::ui
