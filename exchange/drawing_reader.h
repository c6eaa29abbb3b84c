#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::exchange {

using DrawingPoint = std::array<double, 3>;

// A straight line of a drawing, in model-space coordinates.
struct DrawingLine {
    DrawingPoint Start{};
    DrawingPoint End{};
    int Layer = 0;  // index into Drawing::Layers
};

// The lines of a drawing as data.
struct Drawing {
    // In file order, blocks expanded where they are inserted.
    std::vector<DrawingLine> Lines;
    // The layers that hold a line, in order of their first line.
    std::vector<std::string> Layers;
    // Entities of model space that are no lines, counted once for each time they are drawn.
    int NotRead = 0;
    // $INSUNITS of the header; 0 when it has none.
    int Units = 0;
};

// More entities than any problem Quillon takes has elements: a drawing whose blocks, inserted
// into each other, draw more is refused rather than expanded without end.
inline constexpr std::int64_t MostDrawnEntities = 50'000'000;

// Reads a DXF text: LINE; LWPOLYLINE and POLYLINE (2-D and 3-D) as one line per segment, with the
// closing segment of a closed one; INSERT of a block, expanded with its position, scale, rotation
// and array of columns and rows. An entity of a block on layer "0" takes the layer of the insert
// that draws it, as CAD programs show it. Paper space is passed over. Nothing when the text is no
// DXF drawing, or when it draws more than MostDrawnEntities. A line with a coordinate that is no
// number, or beyond what a node may hold, is not read.
std::optional<Drawing> ReadDrawing(std::string_view text);

}  // namespace quillon::exchange
