/*
 * Holds the game's own fly and currencies against the HUD. The currencies come from the content
 * and not from a list here, so a new one with no counter fails under its own name.
 */
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "windows/effects/flying_resource_config.h"
#include "windows/effects/point_to_finish_anim.h"
#include "windows/effects/reward_objects_animation.h"

namespace cr {
namespace {

using FlyContentTest = GameTest;

// A fly bursts into several icons, and each currency's icons have a counter on the HUD to land on.
TEST_F(FlyContentTest, TheFlyHasSeveralIconsAndEveryCurrencyACounterToFlyTo) {
    const auto& config = GameContent().Get<FlyingResourceConfig>("flying_resource");
    EXPECT_GE(config.Template->RewardObjects().size(), 2u);

    Service<IUIManager>().OnActivate();
    Play(1);
    // The markers are looked up only after the UI is active and has had a frame.
    const std::vector<PointToFinishAnim*> markers = Scenes().FindComponents<PointToFinishAnim>();
    const std::vector<CurrencyConfig*> currencies = GameContent().All<CurrencyConfig>();
    // Without this the loop would pass with nothing checked.
    ASSERT_FALSE(currencies.empty());
    for (const CurrencyConfig* currency : currencies) {
        // The amount does not matter; it only carries the currency to the marker.
        const CurrencyAmount reward(currency, 1);
        EXPECT_TRUE(std::ranges::any_of(markers, [&](const PointToFinishAnim* marker) {
            return marker->IsFind(reward);
        })) << currency->AssetName();
    }
}

}  // namespace
}  // namespace cr
