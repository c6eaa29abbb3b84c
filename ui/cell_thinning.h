#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/view_transform.h"

namespace quillon::ui {

// Thins a dense drawing into a quick picture while the person zooms, pans or turns it: the
// screen is cut into square cells, and of the lines short enough to lie within a cell only the
// first one met in each cell is kept. A line longer than a cell, or whose middle falls off the
// screen, is always kept, so the picture keeps its shape at every zoom; only where many lines
// crowd into one cell do they give way. Made afresh for each picture.
class CellThinning {
  public:
    // A width x height screen in pixels, cells of cellPixels (at least one pixel) on a side.
    CellThinning(double width, double height, double cellPixels);

    // Whether the line between two pixels is painted; a kept short line takes its cell.
    bool Keep(const PlanePoint& from, const PlanePoint& to);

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
