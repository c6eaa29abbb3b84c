/*
 * Makes the benchmark's coordinate table. Each node's coordinates follow from its number alone,
 * and the writer emits them row by row, node number first, under a header that matches the
 * coordinate count.
 */
#include "bench/coordinate_table.h"

#include "exchange/row_writer.h"

namespace quillon::bench {

std::array<float, 3> TableCoordinates(int node) {
    return {static_cast<float>(node) * 0.2500001f, static_cast<float>(node % 977) * -1.234567f,
            static_cast<float>(node % 89) * 3.141593f};
}

std::string CoordinateTable(int rows, int coordinates) {
    exchange::RowWriter table(coordinates == 3 ? "Node\tX\tY\tZ" : "Node\tX\tY");
    for (int node = 1; node <= rows; ++node) {
        const std::array<float, 3> c = TableCoordinates(node);
        table.Value(node);
        for (int k = 0; k < coordinates; ++k) {
            table.Value(c[static_cast<std::size_t>(k)]);
        }
        table.EndRow();
    }
    return table.Text();
}

}  // namespace quillon::bench
