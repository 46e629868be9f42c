#include "meta/scouting/parking_place_reward.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/saves/i_progress_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

DESCRIBE(ParkingPlaceRewardConfig) {
    FIELD(IsUnique);
    FIELD(Parts);
}

DESCRIBE(ParkingPlaceReward::PersistentData) {
    FIELD(BoughtPlaces);
}

DESCRIBE(ParkingPlaceReward) {
    FIELD(ItemType).Required();
    FIELD(Value);
}

std::shared_ptr<IReward> ParkingPlaceReward::Clone() const {
    return _objectCreator->CreateInjectedInstance<ParkingPlaceReward>(ItemType, Value);
}

bool ParkingPlaceReward::SameAs(const IReward* other) const {
    return dynamic_cast<const ParkingPlaceReward*>(other) != nullptr;
}

void ParkingPlaceReward::Accept(const SettingsTakeReward& settings) {
    const int places = RewardCount(Value);
    const auto data = _progressManager->Get<PersistentData>(SaveKey);
    data->BoughtPlaces += places;
    _progressManager->Save(SaveKey);
    _analyticsManager->ReportGetReward("ParkingPlace", settings.Placement, places, data->BoughtPlaces,
                                       "ParkingPlaceReward");
}

std::string ParkingPlaceReward::ToString() const {
    return "+" + std::to_string(RewardCount(Value));
}

}  // namespace cr
