#pragma once

#include <string>

#include "app/configs/composite_config.h"
#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class IObjectCreator;
class IUnitManager;
class LocationConstructionQueueAbility;

// More places in the construction queue. Granted while no location is loaded, it waits for the next queue to start.
class LocationConstructionReward : public Object, public IReward {
    REFLECTED(LocationConstructionReward, Object)

public:
    explicit LocationConstructionReward(double count = 0) : Value(count) {}

    // Places granted; the fraction is dropped.
    double Value = 0;
    // Icon and text.
    CompositeConfig Config;

    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override { return Config; }
    // The clone has no Config.
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward* other) override;
    bool SameAs(const IReward* other) const override;
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override {}
    std::string ToString() const override;

private:
    void Apply(LocationConstructionQueueAbility& queue);

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<IAnalyticsManager> _analyticsManager;
    std::string _placement;
    Subscription _waiting;
};

}  // namespace cr
