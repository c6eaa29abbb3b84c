#pragma once

#include <array>

#include "ui/drawing.h"

namespace quillon::preview {

// Colours that stay apart from each other and readable on white; red and grey are kept for the
// gaps and for elements in no group.
inline constexpr std::array<ui::Colour, 8> GroupPalette{{
    {31, 119, 180},   // blue
    {255, 127, 14},   // orange
    {44, 160, 44},    // green
    {148, 103, 189},  // purple
    {140, 86, 75},    // brown
    {23, 190, 207},   // cyan
    {188, 189, 34},   // olive
    {227, 119, 194},  // pink
}};

inline constexpr ui::Colour StructureInk{0, 0, 0};
inline constexpr ui::Colour GapInk{214, 39, 40};
inline constexpr ui::Colour NoGroupInk{127, 127, 127};
// A mechanism drawn over the structure: apart from the gaps' red and from every group colour.
inline constexpr ui::Colour MechanismInk{170, 0, 170};

// The colour of the group with this ordinal (from 1); colours repeat past the palette.
inline ui::Colour GroupColour(int ordinal) {
    return GroupPalette[static_cast<std::size_t>(ordinal - 1) % GroupPalette.size()];
}

}  // namespace quillon::preview
