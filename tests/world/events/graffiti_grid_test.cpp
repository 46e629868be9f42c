/*
 * Checks the grid that records which parts of a wall are painted: its size, its visited cells, the
 * change from points to cells and the painted share.
 */
#include "world/events/graffiti/graffiti_grid.h"

#include <gtest/gtest.h>

namespace cr {
namespace {

TEST(GraffitiGridTest, CellsAreAboutHalfAStampAndTheGridKeepsItsCellsWhenItsSizeStays) {
    const Rect wall{0, 0, 1000, 500};
    GraffitiGrid grid = GraffitiGrid::Generate(wall, {0.25f, 0.25f}, 2, {});
    // 16 by 8 cells on a wall of 1000 by 500 are squares of 62.5, half of the 125 that 0.25 of the
    // height comes to.
    EXPECT_EQ(grid.Width, 16);
    EXPECT_EQ(grid.Height, 8);

    // The result tells whether the cell changed, so a repeat gives false, as does a cell outside 0
    // to 15 by 0 to 7.
    EXPECT_TRUE(grid.SetVisited(3, 7, true));
    EXPECT_FALSE(grid.SetVisited(3, 7, true));
    EXPECT_FALSE(grid.SetVisited(16, 0, true));
    EXPECT_FALSE(grid.SetVisited(0, -1, true));
    EXPECT_FALSE(grid.GetVisited(16, 0));

    EXPECT_TRUE(GraffitiGrid::Generate(wall, {0.25f, 0.25f}, 2, grid).GetVisited(3, 7));
    EXPECT_FALSE(GraffitiGrid::Generate({0, 0, 500, 500}, {0.25f, 0.25f}, 2, grid).GetVisited(3, 7));
    const GraffitiGrid huge = GraffitiGrid::Generate({0, 0, 100000, 1}, {0.01f, 0.01f}, 2, {});
    EXPECT_EQ(huge.Width, GraffitiGrid::MaxWidth);
    EXPECT_EQ(huge.Height, GraffitiGrid::MaxHeight);
}

// With 0.6 of a 16 x 8 grid to cover, 77 cells complete a painting and 76 do not.
TEST(GraffitiGridTest, ThePaintedShareCountsEachCellOnceAndPointsOffTheWallCountNone) {
    const Rect wall{-500, -250, 1000, 500};
    GraffitiGrid grid = GraffitiGrid::Generate(wall, {0.25f, 0.25f}, 2, {});
    EXPECT_EQ(grid.LocalPointToCell(wall, {-500, -250}), glm::ivec2(0, 0));
    EXPECT_EQ(grid.LocalPointToCell(wall, {499, 249}), glm::ivec2(15, 7));
    const glm::ivec2 outside = grid.LocalPointToCell(wall, {600, 0});
    EXPECT_FALSE(grid.SetVisited(outside.x, outside.y, true));

    // Fills row by row. Of 128 cells, 76 are 0.594 and 77 are 0.602, on either side of 0.6.
    for (int cell = 0; cell < 76; ++cell) {
        grid.SetVisited(cell % 16, cell / 16, true);
    }
    EXPECT_LT(grid.GetVisitedPercent() / 0.6f, 1);
    grid.SetVisited(76 % 16, 76 / 16, true);
    EXPECT_GE(grid.GetVisitedPercent() / 0.6f, 1);
    grid.ClearVisited();
    EXPECT_EQ(grid.GetVisitedPercent(), 0);
}

}  // namespace
}  // namespace cr
