/*
 * Checks the two static calculations behind the upgrade progress bar, without a game or a window.
 * Borders picks out the levels at which a business gets a new look, from its level configs and
 * optionally from a location's own icons, and BarValue tells how far a level has come between two
 * given levels.
 */
#include "windows/business/panel/upgrade_progress_view.h"

#include <gtest/gtest.h>

#include "economy/business/upgrade/business_level_icons.h"
#include "economy/business/upgrade/business_upgrade_config.h"

namespace cr {
namespace {

TEST(UpgradeProgressViewTest, BordersAreTheLevelsWhereTheLookChanges) {
    // These pointers are mere markers: no sprite stands behind them, so they may be compared but
    // not dereferenced.
    const Sprite* shed = reinterpret_cast<const Sprite*>(0x10);
    const Sprite* house = reinterpret_cast<const Sprite*>(0x20);
    std::vector<std::shared_ptr<BusinessLevelConfig>> levels;
    // By index: level 0 shows the shed and is the first border, level 1 is not shown, level 2
    // shows the same shed again, level 3 shows the house and is the second border, level 4 is not
    // shown.
    for (const auto& [icon, shown] :
         {std::pair{shed, true}, {shed, false}, {shed, true}, {house, true}, {house, false}}) {
        auto& level = *levels.emplace_back(std::make_shared<BusinessLevelConfig>());
        level.OverrideIcon = icon;
        level.ShowIconView = shown;
    }
    const auto borders = UpgradeProgressView::Borders(levels);
    ASSERT_EQ(borders.size(), 2u) << "the same look again is no border";
    EXPECT_EQ(borders[0].Level, 0);
    EXPECT_EQ(borders[1].Level, 3);

    // The value is (level - from) / (to - from), held within 0 and 1: level 2 between 1 and 3
    // gives 1 / 2, while level 0 and level 4 lie outside and stay at the ends.
    for (const auto& [level, value] : {std::pair{0, 0.0f}, {1, 0.0f}, {2, 0.5f}, {3, 1.0f}, {4, 1.0f}}) {
        EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(level, 1, 3), value) << level;
    }
    EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(1, 1, 2), 0);
    EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(2, 1, 2), 1);
}

// The docks' crew house is the old quarter's config with pictures of its own: its borders are where its own pictures
// change, and a level that it does not name keeps the config's.
TEST(UpgradeProgressViewTest, ALocationsOwnIconsMakeTheBorders) {
    const Sprite* house = reinterpret_cast<const Sprite*>(0x10);
    const Sprite* grown = reinterpret_cast<const Sprite*>(0x20);
    const Sprite* loft = reinterpret_cast<const Sprite*>(0x30);
    const Sprite* bigLoft = reinterpret_cast<const Sprite*>(0x40);
    std::vector<std::shared_ptr<BusinessLevelConfig>> levels;
    for (const auto& [icon, shown] : {std::pair<const Sprite*, bool>{nullptr, false},
                                      {house, true},
                                      {nullptr, false},
                                      {grown, true},
                                      {nullptr, false},
                                      {grown, true}}) {
        auto& level = *levels.emplace_back(std::make_shared<BusinessLevelConfig>());
        level.OverrideIcon = icon;
        level.ShowIconView = shown;
    }
    BusinessLevelIcons own;
    // The own icons replace the config's on levels 1, 3 and 5. Level 5 repeats the picture of
    // level 3 and so adds no border.
    own.Levels = {{1, loft}, {3, bigLoft}, {5, bigLoft}};
    const auto borders = UpgradeProgressView::Borders(levels, &own);
    ASSERT_EQ(borders.size(), 2u) << "the grown loft stands from level 3 on";
    EXPECT_EQ(borders[0].Level, 1);
    EXPECT_EQ(borders[0].Icon, loft);
    EXPECT_EQ(borders[1].Level, 3);
    EXPECT_EQ(borders[1].Icon, bigLoft);

    // Now level 3 is not named and falls back to the config's picture; level 5 falls back to the
    // same one, so there are still two borders.
    own.Levels = {{1, loft}};
    const auto kept = UpgradeProgressView::Borders(levels, &own);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Icon, loft);
    EXPECT_EQ(kept[1].Icon, grown) << "an unnamed level keeps the config's picture";
}

}  // namespace
}  // namespace cr
