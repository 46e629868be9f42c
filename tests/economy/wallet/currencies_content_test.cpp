/*
 * Loads the project's real content folder and checks that every location config has start
 * resources and lists the gems among the values not to be cleared. Configs are compared by
 * address.
 */
#include "economy/location/location_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/start_resources.h"
#include "engine/host/files.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using CurrenciesContentTest = EngineTest;

// The gems are bought with real money, so no move to another location may take them away.
TEST_F(CurrenciesContentTest, EveryLocationStartsTheWalletAndLetsThePlayerKeepTheGems) {
    GameContent().AddFolder(ProjectRoot() / "content");
    GameContent().Load();
    const auto* gems = &GameContent().Get<CurrencyConfig>("gems");
    const std::vector<LocationConfig*> locations = GameContent().All<LocationConfig>();
    // With no locations loaded, the loop would pass without checking anything.
    ASSERT_FALSE(locations.empty());
    for (const LocationConfig* location : locations) {
        // Stops the test before the null pointer would be followed below.
        ASSERT_TRUE(location->StartResources) << location->AssetName();
        EXPECT_TRUE(
            std::ranges::any_of(location->StartResources->DontClearValues,
                                [&](const StartResources::Resource& kept) { return kept.CurrencyConfig == gems; }))
            << location->AssetName();
    }
}

}  // namespace
}  // namespace cr
