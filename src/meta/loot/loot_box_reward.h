#pragma once

#include "engine/services/injected.h"
#include "meta/rewards/config_amount_reward.h"

namespace cr {

class IAnalyticsManager;
class ILootBoxManager;
class LootBoxConfig;

// One loot box as a reward. Granted alone it opens the box once, whatever its amount, and shows the chest window; in
// a list the reward manager rolls the box in its place.
class LootBoxReward : public ConfigAmountReward<LootBoxReward> {
    REFLECTED(LootBoxReward, ConfigAmountReward<LootBoxReward>)

public:
    explicit LootBoxReward(const cr::LootBoxConfig* lootBoxConfig = nullptr, double value = 0)
        : LootBoxConfig(lootBoxConfig), Value(value) {}

    const cr::LootBoxConfig* LootBoxConfig = nullptr;
    double Value = 0;
    static constexpr auto ConfigField = &LootBoxReward::LootBoxConfig;

    const CompositeConfig& GetConfig() const override;
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override;

private:
    Injected<ILootBoxManager> _lootBoxManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
