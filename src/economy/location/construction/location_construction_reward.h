#pragma once

#include <string>

#include "app/configs/composite_config.h"
#include "engine/services/injected.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class IObjectCreator;
class IUnitManager;

// More places in the construction queue. Granted while no location is loaded, it waits for the first queue that
// starts, and is applied to that one only.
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
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward* other) override;
    bool SameAs(const IReward* other) const override;
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override {}
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
