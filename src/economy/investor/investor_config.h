#pragma once

#include <memory>
#include <vector>

#include "app/sheets/online_config_base.h"
#include "engine/core/handle.h"

namespace cr {

class Character;
class CurrencyConfig;
class ICondition;
class InvestorWindow;

// Currencies that the investor weighs together: he pays in the one of them that the player holds least of.
struct InvestorCurrencyGroupConfig {
    RECORD(InvestorCurrencyGroupConfig)

    std::vector<const CurrencyConfig*> Currencies;
};

// The investor's visits to one location: his car, how often he comes, how long he waits and what he pays. The six
// numbers come from the "Investor" sheet.
class InvestorConfig : public OnlineConfigBase {
    REFLECTED(InvestorConfig, OnlineConfigBase)

public:
    // Drives the location's investor path; it carries a MoveAlongPathAbility, a TapHandleCharacterAbility and an
    // InvestorFloatingViewAbility.
    Handle<Character> CarPrefab;
    // In order: a later group with a producer wins over an earlier one.
    std::vector<InvestorCurrencyGroupConfig> CurrencyGroups;
    // Seconds after the last visit, and after the last parameter upgrade, before he may come.
    float LaunchCooldown = 0;
    float UpgradeDelay = 0;
    // Seconds that he waits at his stop.
    float WaitTime = 0;
    // From a business's income to his reward, and the factor of a watched ad.
    float MultiplierBase = 1;
    float MultiplierAd = 1;
    // The most rewards of one visit on the first location.
    int MaxRewards = 0;
    // Must hold for a visit to start, and before the investor starts to count at all; their holder injects them.
    std::shared_ptr<ICondition> Condition;
    std::shared_ptr<ICondition> ConditionInit;
    Handle<cr::InvestorWindow> InvestorWindow;
};

}  // namespace cr
