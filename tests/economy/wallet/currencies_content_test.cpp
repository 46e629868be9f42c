#include "economy/wallet/currency_config.h"
#include "economy/wallet/start_resources.h"
#include "engine/host/files.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using CurrenciesContentTest = EngineTest;

// The gems are bought with real money, so no move to another location may take them away.
TEST_F(CurrenciesContentTest, EveryLocationLetsThePlayerKeepTheGems) {
    GameContent().AddFolder(ProjectRoot() / "content");
    GameContent().Load();
    const auto* gems = &GameContent().Get<CurrencyConfig>("gems");
    const std::vector<StartResources*> starts = GameContent().All<StartResources>();
    ASSERT_FALSE(starts.empty());
    for (const StartResources* start : starts) {
        EXPECT_TRUE(std::ranges::any_of(start->DontClearValues, [&](const StartResources::Resource& kept) {
            return kept.CurrencyConfig == gems;
        })) << start->AssetName();
    }
}

}  // namespace
}  // namespace cr
