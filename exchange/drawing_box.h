#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "exchange/drawing_reader.h"

namespace quillon::exchange {

// The box around the points of a drawing, grown one point at a time; its diagonal is the
// drawing's extent, which scales the merging tolerance on import and the texts' height on export.
struct DrawingBox {
    DrawingPoint Low{};
    DrawingPoint High{};
    bool Empty = true;

    void Add(const DrawingPoint& point) {
        for (std::size_t c = 0; c < 3; ++c) {
            Low[c] = Empty ? point[c] : std::min(Low[c], point[c]);
            High[c] = Empty ? point[c] : std::max(High[c], point[c]);
        }
        Empty = false;
    }
    double Diagonal() const {
        return std::hypot(High[0] - Low[0], High[1] - Low[1], High[2] - Low[2]);
    }
};

}  // namespace quillon::exchange
