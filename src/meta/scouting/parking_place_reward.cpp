/*
 * Turns an accepted reward into more scouting missions that can run at once. Accept hands a
 * rounded count to the scouting manager, which caps it, and then reports the grant; a caller that
 * held the event back raises it afterwards through CallRewardEvent. The converter finds the config
 * that a sheet row names.
 */
#include "meta/scouting/parking_place_reward.h"

#include <cmath>

#include "app/analytics/i_analytics_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/content/content.h"
#include "meta/rewards/settings_take_reward.h"
#include "meta/scouting/i_scouting_missions_manager.h"

namespace cr {
namespace {

// The places that a reward adds: its value to the nearest whole number, halves to the even one.
int Places(double value) {
    // In the default rounding mode 1.5 and 2.5 both give 2.
    return RewardCount(std::nearbyint(static_cast<float>(value)));
}

}  // namespace

DESCRIBE(ParkingPlaceRewardConfig) {
    FIELD(IsUnique);
    FIELD(Parts);
}

const Type& ParkingPlaceRewardConfig::RewardType() const {
    return ParkingPlaceReward::StaticType();
}

DESCRIBE(ParkingPlaceRewardConfigConverter) {
    FIELD(_ItemId).Column("ItemId");
}

const ParkingPlaceRewardConfig* ParkingPlaceRewardConfigConverter::ConvertGeneric() {
    // Without this check an empty cell would match a config whose own OnlineConfigId is empty.
    if (_ItemId.empty()) {
        return nullptr;
    }
    for (const ParkingPlaceRewardConfig* config : GameContent().All<ParkingPlaceRewardConfig>()) {
        if (config->OnlineConfigId == _ItemId) {
            return config;
        }
    }
    return nullptr;
}

DESCRIBE(ParkingPlaceReward) {
    FIELD(ItemType).Required();
    FIELD(Value);
}

std::shared_ptr<IReward> ParkingPlaceReward::Clone() const {
    // Created through the object creator so that the copy gets its injected managers, which Accept
    // needs.
    return _objectCreator->CreateInjectedInstance<ParkingPlaceReward>(ItemType, Value);
}

bool ParkingPlaceReward::SameAs(const IReward* other) const {
    return dynamic_cast<const ParkingPlaceReward*>(other) != nullptr;
}

void ParkingPlaceReward::Accept(const SettingsTakeReward& settings) {
    _scoutingMissionsManager->IncreaseMaxInProgressMissionsCount(settings.IsNeedInvokeEvent, Places(Value));
    // Reported after the raise, so that the count sent is the new one, already held to the limit.
    _analyticsManager->ReportGetReward("ParkingPlace", settings.Placement, RewardCount(Value),
                                       _scoutingMissionsManager->MaxInProgressMissionsCount(), "ParkingPlaceReward");
}

void ParkingPlaceReward::CallRewardEvent() {
    _scoutingMissionsManager->MaxInProgressMissionsCountChangedAction.Invoke();
}

std::string ParkingPlaceReward::ToString() const {
    return "+" + std::to_string(Places(Value));
}

}  // namespace cr
