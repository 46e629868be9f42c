#pragma once

#include <initializer_list>
#include <string>

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "support/game_test.h"

namespace cr {

// The old quarter's streets and businesses as the game has them, for tests of the real content.
class OldQuarterTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        Instantiate(GameContent().Template("city/old_quarter"));
        Instantiate(GameContent().Template("city/old_quarter_businesses"));
    }

    // With cash to spare, builds the businesses in turn, each waiting out its build.
    void BuildInTurn(std::initializer_list<const char*> names) {
        Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 100000, true);
        PlaySeconds(0.5);
        for (const char* name : names) {
            const float time = Upgrade(Of(name)).LevelConfig().Time;
            ASSERT_TRUE(Upgrade(Of(name)).TryUpgradeBusiness()) << name;
            PlaySeconds(time + 1);
            ASSERT_EQ(Upgrade(Of(name)).Level(), 1) << name;
        }
    }

    static Business& Of(const char* name) {
        return *BusinessExtensions::TryGetBusiness(
            Service<IUnitManager>(),
            &GameContent().Get<BusinessConfig>(std::string("configs/businesses/old_quarter/") + name));
    }
    static BusinessUpgradeAbility& Upgrade(const Business& business) {
        return *business.GetAbility<BusinessUpgradeAbility>();
    }
};

}  // namespace cr
