/*
 * Binds the investor's settings to their fields; those given a Column take their numbers from the
 * sheet.
 */
#include "economy/investor/investor_config.h"

#include "economy/wallet/currency_config.h"
#include "quests/conditions/i_condition.h"
#include "windows/investor/investor_window.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(InvestorCurrencyGroupConfig) {
    FIELD(Currencies);
}

DESCRIBE(InvestorConfig) {
    FIELD(CarPrefab).Required();
    FIELD(CurrencyGroups);
    FIELD(LaunchCooldown).Column("LaunchCooldown");
    FIELD(UpgradeDelay).Column("UpgradeDelay");
    FIELD(WaitTime).Column("WaitTime");
    // With MultiplierBase 5 and MultiplierAd 3, an income of 100 makes an offer of 500, or 1500
    // after the ad.
    FIELD(MultiplierBase).Column("MultiplierBase");
    FIELD(MultiplierAd).Column("MultiplierAd");
    FIELD(MaxRewards).Column("MaxRewards");
    FIELD(Condition).Required();
    FIELD(ConditionInit).Required();
    FIELD(InvestorWindow).Required();
}

}  // namespace cr
