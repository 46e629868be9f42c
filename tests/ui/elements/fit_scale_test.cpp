#include "ui/elements/fit_scale.h"

#include <gtest/gtest.h>

namespace cr {
namespace {

TEST(FitScaleTest, APictureGrowsWithTheRoomBesideItsMarginsUpToTheLargestScale) {
    struct Case {
        float ParentWidth;
        float Expected;
    };
    // The scouting map, 1100 wide with margins of 44.
    for (const auto& [parentWidth, expected] : {
             Case{1100, 1},  // narrower than the picture and its margins: never shrunk
             Case{1400, 1.1927f},
             Case{1562, 1.25f},  // room for more than the largest
             Case{2083, 1.25f},
         }) {
        EXPECT_NEAR(FitScale::ScaleFor(1100, parentWidth, 44, 1.25f), expected, 0.001f) << parentWidth;
    }
    EXPECT_EQ(FitScale::ScaleFor(0, 1000, 44, 2), 1);
}

}  // namespace
}  // namespace cr
