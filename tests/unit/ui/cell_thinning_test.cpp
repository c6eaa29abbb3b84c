/*
 * Checks CellThinning and SampleStride. For each line offered, CellThinning says whether it is
 * drawn, stands in for its screen cell as a filled cell, or is dropped because that cell is
 * already filled. SampleStride picks how far to step through the lines so that about a limit of
 * them are looked at. Shown turns a sequence of lines into a string of letters, so each case is
 * one expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui/cell_thinning.h"

namespace quillon::ui {
namespace {

struct Line {
    PlanePoint From;
    PlanePoint To;
};

// What becomes of the lines, offered in order, on a 100 x 50 screen of 4-pixel cells: a letter
// each, L drawn as a line, C its cell filled, - dropped.
std::string Shown(const std::vector<Line>& lines) {
    // 100 x 50 pixels in 4-pixel cells make 25 x 13 cells, as the dense test counts.
    CellThinning thinning(100, 50, 4);
    std::string shown;
    for (const Line& line : lines) {
        switch (thinning.Take(line.From, line.To)) {
            case CellThinning::Shown::Line:
                shown += 'L';
                break;
            case CellThinning::Shown::Cell:
                shown += 'C';
                break;
            case CellThinning::Shown::Dropped:
                shown += '-';
                break;
        }
    }
    return shown;
}

TEST(CellThinning, FillsTheCellOfTheFirstShortLineInItAndDrawsEveryLongOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<Line> lines;
        const char* shown;
    };
    // The middle decides the cell. For example, {3,1}-{5,1} has its middle at (4,1), in the second
    // cell of the row, and {1,1}-{2,1} has its middle at 1.5, in the first. {6,1}-{7,1} has its
    // middle at 6.5, in the second cell again, so it is dropped. Lines of length 5, 4.5 and about
    // 7.07 exceed a cell and are drawn. Middles at x -2.5 or 101, or at y 53, lie off the screen.
    const Case cases[] = {
        {"the later short lines in a cell give way",
         {{{1, 1}, {2, 2}}, {{2, 1}, {3, 3}}, {{3.9, 3.9}, {3.9, 3.9}}},
         "C--"},
        {"its middle decides the cell, also for a line across a border",
         {{{3, 1}, {5, 1}}, {{1, 1}, {2, 1}}, {{6, 1}, {7, 1}}},
         "CC-"},
        {"neighbouring cells each take one, down a column as across a row",
         {{{1, 1}, {1, 2}}, {{1, 5}, {1, 6}}, {{1, 9}, {1, 10}}, {{98, 49}, {99, 49}}},
         "CCCC"},
        {"a line longer than a cell is drawn, across or down, whatever its cell holds",
         {{{1, 1}, {2, 1}}, {{0, 1}, {5, 1}}, {{1, 0}, {1, 4.5}}, {{0, 0}, {5, 5}}},
         "CLLL"},
        {"a middle off the screen keeps the line, however short",
         {{{-3, 1}, {-2, 1}}, {{-3, 1}, {-2, 1}}, {{101, 1}, {101, 2}}, {{1, 53}, {2, 53}}},
         "LLLL"},
        {"a point at no number never becomes a cell",
         {{{nan, 1}, {nan, 1}}, {{1e300, 1e300}, {1e300, 1e300}}, {{1, 1}, {1, 1}}},
         "LLC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown(c.lines), c.shown);
    }

    const CellThinning thinning(100, 50, 4);
    // The corner is the top left of the middle's cell: (98.5, 49) falls in column 24, row 12, so
    // its corner is (96, 48).
    EXPECT_EQ(thinning.CellCorner({3, 1}, {5, 1}), (PlanePoint{4, 0}));
    EXPECT_EQ(thinning.CellCorner({98, 49}, {99, 49}), (PlanePoint{96, 48}));
    EXPECT_EQ(thinning.CellPixels(), 4);
}

TEST(CellThinning, ADenseDrawingShrinksToOneFilledCellPerCell) {
    // A line per pixel over the whole screen: 5000 lines in 25 x 13 cells.
    CellThinning thinning(100, 50, 4);
    int cells = 0;
    int dropped = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Each line is 0.6 long with its middle at (x + 0.5, y + 0.5), so 16 lines share each
            // full cell; 325 cells are filled and the other 4675 lines are dropped.
            const CellThinning::Shown shown = thinning.Take({x + 0.2, y + 0.5}, {x + 0.8, y + 0.5});
            cells += shown == CellThinning::Shown::Cell ? 1 : 0;
            dropped += shown == CellThinning::Shown::Dropped ? 1 : 0;
        }
    }
    EXPECT_EQ(cells, 25 * 13);
    EXPECT_EQ(cells + dropped, 5000);

    // Cells smaller than a pixel are taken as a pixel; a screen of no size still has one cell.
    CellThinning fine(3, 1, 0.1);
    EXPECT_EQ(fine.CellPixels(), 1);
    // With 1-pixel cells, the middles (0.15, 0.15) and (0.55, 0.55) share the first cell, and
    // (1.15, 0.5) lies in the next one.
    EXPECT_EQ(fine.Take({0.1, 0.1}, {0.2, 0.2}), CellThinning::Shown::Cell);
    EXPECT_EQ(fine.Take({0.5, 0.5}, {0.6, 0.6}), CellThinning::Shown::Dropped);
    EXPECT_EQ(fine.Take({1.1, 0.5}, {1.2, 0.5}), CellThinning::Shown::Cell);
    CellThinning none(0, 0, 4);
    // Both points lie outside a 0 x 0 screen, yet the first fills the one cell and the second, in
    // that same cell, is dropped.
    EXPECT_EQ(none.Take({1, 1}, {1, 1}), CellThinning::Shown::Cell);
    EXPECT_EQ(none.Take({2, 2}, {2, 2}), CellThinning::Shown::Dropped);
}

TEST(SampleStride, LooksAtAllOfASmallDrawingAndAtMostAboutTheLimitOfALargeOne) {
    struct Case {
        std::size_t lines;
        std::size_t most;
        std::size_t stride;
    };
    // The stride is lines over most rounded up, at least 1. So 201 / 100 gives 3, and 1'198'800 /
    // 200'000 = 5.994 gives 6. A limit of 0 counts as 1, so 5 lines give a stride of 5.
    for (const Case c : {Case{0, 100, 1}, Case{100, 100, 1}, Case{101, 100, 2}, Case{200, 100, 2},
                         Case{201, 100, 3}, Case{1'198'800, 200'000, 6}, Case{5, 0, 5}}) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(SampleStride(c.lines, c.most), c.stride);
        // Stepping by the stride must look at no more lines than the limit: 1'198'800 lines by 6
        // is 199'800.
        EXPECT_LE((c.lines + c.stride - 1) / c.stride, std::max<std::size_t>(c.most, 1));
    }
}

}  // namespace
}  // namespace quillon::ui
