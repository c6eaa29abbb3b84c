#pragma once

#include <array>
#include <string>

namespace quillon::bench {

// The coordinates of a node as a spreadsheet of a large truss holds them: seven digits.
std::array<float, 3> TableCoordinates(int node);

// The table Copy Table gives of nodes 1 to `rows` with those coordinates, X and Y, and Z when
// `coordinates` is 3: tab-separated under its header.
std::string CoordinateTable(int rows, int coordinates);

}  // namespace quillon::bench
