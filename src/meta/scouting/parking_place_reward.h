#pragma once

#include <string>

#include "app/configs/composite_config.h"
#include "app/configs/config_base.h"
#include "engine/services/injected.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class IObjectCreator;
class IProgressManager;

// What shows a parking place reward: its icons and texts.
class ParkingPlaceRewardConfig : public ConfigBase {
    REFLECTED(ParkingPlaceRewardConfig, ConfigBase)

public:
    bool IsUnique = false;
    CompositeConfig Parts;
};

// More parking places beside the garage, so more scouting missions at once. The places belong to the player: they
// are kept under "ParkingPlaces", which the move to the next location keeps, until the garage counts them in.
class ParkingPlaceReward : public Object, public IReward {
    REFLECTED(ParkingPlaceReward, Object)

public:
    static constexpr const char* SaveKey = "ParkingPlaces";

    struct PersistentData {
        RECORD(PersistentData)

        // Bought beyond the places that every player has.
        int BoughtPlaces = 0;
    };

    explicit ParkingPlaceReward(const ParkingPlaceRewardConfig* itemType = nullptr, double value = 0)
        : ItemType(itemType), Value(value) {}

    const ParkingPlaceRewardConfig* ItemType = nullptr;
    double Value = 0;

    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override { return ItemType->Parts; }
    std::shared_ptr<IReward> Clone() const override;
    bool Merge(const IReward*) override { return false; }
    bool SameAs(const IReward* other) const override;
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override {}
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IProgressManager> _progressManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
