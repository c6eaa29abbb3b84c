#pragma once

#include <string>
#include <vector>

#include "exchange/drawing_reader.h"
#include "geometry_file/writer.h"

namespace quillon::exchange {

// A bar of the structure as a line of the drawing.
struct DrawnBar {
    DrawingPoint Start{};
    DrawingPoint End{};
    int Group = 0;  // its element group, 0 for none
};

// A node's number, written where the node is.
struct DrawnNode {
    int Number = 0;
    DrawingPoint At{};
};

// What a drawing of the structure shows.
struct StructureDrawing {
    std::vector<DrawnBar> Bars;
    std::vector<DrawnNode> Nodes;
    std::string LengthUnit;
};

// A DXF text: each bar a LINE on layer "GROUP_" + its group, or "NO_GROUP"; each node's number a
// TEXT on layer "NODES"; $INSUNITS when the length unit is one a drawing can name. Coordinates are
// written to the last bit, so that reading the text gives back the same points. Made in a buffer
// of fixed size and handed to the sink whenever it is full, so that a drawing of any size takes
// no more memory than that. False when the sink refused a piece.
bool WriteDrawingText(const StructureDrawing& drawing, const geometry_file::TextSink& sink);

// The same text, whole.
std::string DrawingText(const StructureDrawing& drawing);

}  // namespace quillon::exchange
