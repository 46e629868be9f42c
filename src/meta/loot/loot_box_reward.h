#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class ILootBoxManager;
class IObjectCreator;
class LootBoxConfig;

// One loot box as a reward. Granted alone it opens the box once, whatever its amount, and shows the chest window; in
// a list the reward manager rolls the box in its place.
class LootBoxReward : public Object, public IReward {
    REFLECTED(LootBoxReward, Object)

public:
    explicit LootBoxReward(const cr::LootBoxConfig* lootBoxConfig = nullptr, double value = 0)
        : LootBoxConfig(lootBoxConfig), Value(value) {}

    const cr::LootBoxConfig* LootBoxConfig = nullptr;
    double Value = 0;

    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override;
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward* other) override;
    bool SameAs(const IReward* other) const override;
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override;
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<ILootBoxManager> _lootBoxManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
