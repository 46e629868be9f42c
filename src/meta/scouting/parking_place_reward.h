#pragma once

#include <string>

#include "app/configs/composite_config.h"
#include "app/sheets/online_config_base.h"
#include "app/sheets/table_record_converter.h"
#include "engine/services/injected.h"
#include "meta/rewards/i_reward.h"

namespace cr {

class IAnalyticsManager;
class IObjectCreator;
class IScoutingMissionsManager;

// What shows a parking place reward: its icons and texts.
class ParkingPlaceRewardConfig : public OnlineConfigBase {
    REFLECTED(ParkingPlaceRewardConfig, OnlineConfigBase)

public:
    bool IsUnique = false;
    CompositeConfig Parts;

    // The reward class that the config stands for.
    virtual const Type& RewardType() const;
};

// A parking place config from the cell "ItemId", which holds its OnlineConfigId; none when no config has it.
class ParkingPlaceRewardConfigConverter : public TableRecordConverter<const ParkingPlaceRewardConfig*> {
    REFLECTED(ParkingPlaceRewardConfigConverter, TableRecordConverter<const ParkingPlaceRewardConfig*>)

public:
    const ParkingPlaceRewardConfig* ConvertGeneric() override;

private:
    std::string _ItemId;
};

// More parking places beside the garage, so more scouting missions at once, up to scouting's own limit.
class ParkingPlaceReward : public Object, public IReward {
    REFLECTED(ParkingPlaceReward, Object)

public:
    explicit ParkingPlaceReward(const ParkingPlaceRewardConfig* itemType = nullptr, double value = 0)
        : ItemType(itemType), Value(value) {}

    const ParkingPlaceRewardConfig* ItemType = nullptr;
    double Value = 0;

    double GetValue() const override { return Value; }
    const CompositeConfig& GetConfig() const override { return ItemType->Parts; }
    std::shared_ptr<IReward> Clone() const override;
    // Two places are alike, yet each is granted on its own.
    bool Merge(const IReward*) override { return false; }
    bool SameAs(const IReward* other) const override;
    // Without IsNeedInvokeEvent the garage and the scouting windows hear of the new slots at CallRewardEvent.
    void Accept(const SettingsTakeReward& settings) override;
    void CallRewardEvent() override;
    std::string ToString() const override;

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
