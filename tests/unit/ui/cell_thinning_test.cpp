#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/cell_thinning.h"

namespace quillon::ui {
namespace {

struct Line {
    PlanePoint From;
    PlanePoint To;
};

// Which of the lines, offered in order, a 100 x 50 screen of 4-pixel cells keeps.
std::vector<bool> Kept(const std::vector<Line>& lines) {
    CellThinning thinning(100, 50, 4);
    std::vector<bool> kept;
    for (const Line& line : lines) {
        kept.push_back(thinning.Keep(line.From, line.To));
    }
    return kept;
}

TEST(CellThinning, KeepsOneShortLinePerCellAndEveryLongOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<Line> lines;
        std::vector<bool> kept;
    };
    const Case cases[] = {
        {"the second short line in a cell gives way",
         {{{1, 1}, {2, 2}}, {{2, 1}, {3, 3}}, {{3.9, 3.9}, {3.9, 3.9}}},
         {true, false, false}},
        {"its middle decides the cell, also for a line across a border",
         {{{3, 1}, {5, 1}}, {{1, 1}, {2, 1}}, {{6, 1}, {7, 1}}},
         {true, true, false}},
        {"neighbouring cells each keep one, down a column as across a row",
         {{{1, 1}, {1, 2}}, {{1, 5}, {1, 6}}, {{1, 9}, {1, 10}}, {{98, 49}, {99, 49}}},
         {true, true, true, true}},
        {"a line longer than a cell always shows, across or down",
         {{{1, 1}, {2, 1}}, {{0, 1}, {5, 1}}, {{1, 0}, {1, 4.5}}, {{0, 0}, {5, 5}}},
         {true, true, true, true}},
        {"a middle off the screen keeps the line, however short",
         {{{-3, 1}, {-2, 1}}, {{-3, 1}, {-2, 1}}, {{101, 1}, {101, 2}}, {{1, 53}, {2, 53}}},
         {true, true, true, true}},
        {"a point at no number never becomes a cell",
         {{{nan, 1}, {nan, 1}}, {{1e300, 1e300}, {1e300, 1e300}}, {{1, 1}, {1, 1}}},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Kept(c.lines), c.kept);
    }
}

TEST(CellThinning, ADenseDrawingShrinksToAboutOneLinePerCell) {
    // A line per pixel over the whole screen: 5000 lines in 25 x 13 cells.
    CellThinning thinning(100, 50, 4);
    int kept = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            kept += thinning.Keep({x + 0.2, y + 0.5}, {x + 0.8, y + 0.5}) ? 1 : 0;
        }
    }
    EXPECT_EQ(kept, 25 * 13);

    // Cells smaller than a pixel are taken as a pixel; a screen of no size still has one cell.
    CellThinning fine(3, 1, 0.1);
    EXPECT_TRUE(fine.Keep({0.1, 0.1}, {0.2, 0.2}));
    EXPECT_FALSE(fine.Keep({0.5, 0.5}, {0.6, 0.6}));
    EXPECT_TRUE(fine.Keep({1.1, 0.5}, {1.2, 0.5}));
    CellThinning none(0, 0, 4);
    EXPECT_TRUE(none.Keep({1, 1}, {1, 1}));
    EXPECT_FALSE(none.Keep({2, 2}, {2, 2}));
}

TEST(SampleStride, LooksAtAllOfASmallDrawingAndAtMostAboutTheLimitOfALargeOne) {
    struct Case {
        std::size_t lines;
        std::size_t most;
        std::size_t stride;
    };
    for (const Case c : {Case{0, 100, 1}, Case{100, 100, 1}, Case{101, 100, 2}, Case{200, 100, 2},
                         Case{201, 100, 3}, Case{1'198'800, 200'000, 6}, Case{5, 0, 5}}) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(SampleStride(c.lines, c.most), c.stride);
        EXPECT_LE((c.lines + c.stride - 1) / c.stride, std::max<std::size_t>(c.most, 1));
    }
}

}  // namespace
}  // namespace quillon::ui
