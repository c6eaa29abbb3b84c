#pragma once

#include <string>

namespace quillon::bench {

// A drawing as CAD programs write them, of any number of lines: the bays of a plane frame, 1000
// columns of nodes 1.5 m apart, storey after storey until the lines are drawn. A storey's beams
// are lines on layer "BEAMS", every tenth storey's a polyline on layer "CHORDS" instead, its
// columns lines on layer "COLUMNS" up to the next storey; each storey has a text naming it.
// Entities carry handles and subclass markers as such files do, and every point of a line its
// Z of 0.
struct GeneratedDrawing {
    std::string Text;
    int Lines = 0;
    int Nodes = 0;  // the distinct end points of the lines
    int Texts = 0;
};

GeneratedDrawing GenerateDrawing(int lines);

}  // namespace quillon::bench
