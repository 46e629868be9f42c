#include "windows/business/panel/upgrade_progress_view.h"

#include <gtest/gtest.h>

#include "economy/business/upgrade/business_upgrade_config.h"

namespace cr {
namespace {

TEST(UpgradeProgressViewTest, BordersAreTheLevelsWhereTheLookChanges) {
    const Sprite* shed = reinterpret_cast<const Sprite*>(0x10);
    const Sprite* house = reinterpret_cast<const Sprite*>(0x20);
    std::vector<std::shared_ptr<BusinessLevelConfig>> levels;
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

    for (const auto& [level, value] : {std::pair{0, 0.0f}, {1, 0.0f}, {2, 0.5f}, {3, 1.0f}, {4, 1.0f}}) {
        EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(level, 1, 3), value) << level;
    }
    EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(1, 1, 2), 0);
    EXPECT_FLOAT_EQ(UpgradeProgressView::BarValue(2, 1, 2), 1);
}

}  // namespace
}  // namespace cr
