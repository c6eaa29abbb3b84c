#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::ui {

// A picture described as data: what to draw, in the drawing's own coordinates. Code that knows
// nothing of widgets builds it and tests read it; a backend fits it to a control and paints it.

struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const Colour&) const = default;
};

// A point of the drawing's space; Z stays 0 in a flat drawing.
struct Point {
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const Point&) const = default;
};

enum class LineStyle { Solid, Dashed };

// A straight line. Its width is in pixels, so it reads the same at any zoom.
struct Segment {
    Point From;
    Point To;
    Colour Ink;
    LineStyle Style = LineStyle::Solid;
    double Width = 1;
};

// A mark of a fixed size on screen, attached to a point of the drawing.
enum class SymbolKind {
    Node,    // a small dot
    Pin,     // every direction fixed
    Roller,  // some direction fixed; Direction is the free one
    Spring,  // an elastic support along Direction
    Gap,     // a ring around something missing
};

struct Symbol {
    Point At;
    SymbolKind Kind = SymbolKind::Node;
    Point Direction;  // a unit vector of the drawing's space, where the kind needs one
    Colour Ink;
};

// Which side of its point a label's text takes.
enum class LabelPlace { AboveRight, BelowRight, AboveLeft, BelowLeft };

// A text placed beside a point. Detail texts (node numbers) are left out while the drawing is
// too small to read them; the others (axis titles) always show.
struct Label {
    Point At;
    std::string Text;
    Colour Ink;
    bool Detail = true;
    LabelPlace Place = LabelPlace::AboveRight;
};

struct LegendEntry {
    Colour Ink;
    std::string Text;
};

struct Drawing {
    // Shown isometric, and turned by dragging with the right button.
    bool ThreeDimensional = false;
    // One scale for both axes (a structure); otherwise each axis is fitted on its own (a plot).
    bool UniformScale = true;
    std::vector<Segment> Segments;
    std::vector<Symbol> Symbols;
    std::vector<Label> Labels;
    std::vector<LegendEntry> Legend;
    std::string CornerNote;  // e.g. the length unit
    // Symbols and detail labels show only once this length of the drawing's space spans enough
    // pixels to read them; 0 shows them always.
    double DetailLength = 0;
};

}  // namespace quillon::ui
