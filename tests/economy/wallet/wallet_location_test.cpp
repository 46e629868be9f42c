/*
 * Takes the wallet through a restart on one location and then a move to the next. State passes
 * between the steps through the saves: the balances in the wallet's record, and the move in the
 * location record, which the test edits before it restarts. The helpers look the service up at
 * each call, so after a restart they reach the new wallet.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/location/location_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/wallet_manager.h"
#include "support/game_test.h"

namespace cr {
namespace {

// The game's two locations, with start currencies of the test's own.
class WalletLocationTest : public GameTest {
protected:
    WalletLocationTest()
        : GameTest({{"configs/currencies/old_quarter_start.jsonc", R"({ "$type": "StartResources",
                        "StartValues": [ { "CurrencyConfig": "cash", "Value": 10 }, { "CurrencyConfig": "gems", "Value": 3 } ],
                        "DontClearValues": [ { "CurrencyConfig": "gems" } ] })"},
                    {"configs/currencies/docks_start.jsonc", R"({ "$type": "StartResources",
                        "StartValues": [ { "CurrencyConfig": "cash", "Value": 20 } ],
                        "DontClearValues": [ { "CurrencyConfig": "gems" } ] })"}}) {}

    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static std::vector<double> Balances() {
        return {Wallet().GetCurrency(Currency("cash")), Wallet().GetCurrency(Currency("bullets")),
                Wallet().GetCurrency(Currency("gems"))};
    }

    // Stops the game as if the move to the docks had just begun.
    void EnterTheDocks() {
        // The record is edited through the pointer that the store hands out, so Save, which takes
        // just the key, has to follow both edits and come before Restart.
        IProgressManager& store = Service<IProgressManager>();
        auto location = store.TryGet<LocationManager::PersistentData>(ILocationManager::SaveKey());
        location->CurrentLocationIndex = 1;
        location->IsNewLocation = true;
        store.Save(ILocationManager::SaveKey());
        Restart();
    }
};

TEST_F(WalletLocationTest, ANewLocationWipesEveryBalanceButThoseItLetsThePlayerKeep) {
    EXPECT_THAT(Balances(), testing::ElementsAre(10, 0, 3)) << "a new game";
    Wallet().SetCurrency(Currency("cash"), 50, true);
    Wallet().SetCurrency(Currency("bullets"), 7, true);
    Wallet().SetCurrency(Currency("gems"), 100, true);
    Restart();
    EXPECT_THAT(Balances(), testing::ElementsAre(50, 7, 100)) << "a restart on the same location";

    EnterTheDocks();
    // Cash drops from 50 to the docks' start value of 20, bullets have no start value there and
    // drop from 7 to 0, and gems stay at 100 because DontClearValues lists them.
    EXPECT_THAT(Balances(), testing::ElementsAre(20, 0, 100));

    // A wallet that is started again without a record owes nothing to the one before.
    Service<IProgressManager>().ClearFile(WalletManager::SaveKey);
    // Gems are still on the docks' list of kept currencies, but with no record to keep them from
    // they start at 0 instead of 100.
    Wallet().Initialize(1, true);
    EXPECT_THAT(Balances(), testing::ElementsAre(20, 0, 0));
}

}  // namespace
}  // namespace cr
