#include "economy/location/construction/location_construction_reward.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "framework/filters/unit_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {
namespace {

void Apply(LocationConstructionQueueAbility& queue, int places, const std::string& placement,
           IAnalyticsManager& analytics) {
    queue.IncreaseCapacity(places);
    analytics.ReportGetReward("LocationConstructionSlot", placement, places, queue.GetInConstructionCount(),
                              "LocationConstructionReward");
}

}  // namespace

DESCRIBE(LocationConstructionReward) {
    FIELD(Value);
    FIELD(Config);
}

std::shared_ptr<IReward> LocationConstructionReward::Clone() const {
    auto clone = _objectCreator->CreateInjectedInstance<LocationConstructionReward>(Value);
    clone->Config = Config;  // the reward window shows the clone
    return clone;
}

bool LocationConstructionReward::Merge(const IReward*) {
    return false;
}

bool LocationConstructionReward::SameAs(const IReward* other) const {
    return dynamic_cast<const LocationConstructionReward*>(other) != nullptr;
}

void LocationConstructionReward::Accept(const SettingsTakeReward& settings) {
    const int places = RewardCount(Value);
    for (LocationConstructionQueueAbility& queue : _unitManager->GetUnits<LocationConstructionQueueAbility>()) {
        // One that has not loaded its record yet is not there yet.
        if (queue.IsLifetimeInitialized()) {
            Apply(queue, places, settings.Placement, *_analyticsManager);
            return;
        }
    }
    // The location is still loading. The grant waits for the first queue that starts, even if this reward is dropped
    // meanwhile, so the wait belongs to the unit registry and keeps only what it needs.
    auto waiting = std::make_shared<Subscription>();
    *waiting = _unitManager->AddInitializedCallback<LocationConstructionQueueAbility>(
        ObjectOf(&*_unitManager), [waiting, places, placement = settings.Placement,
                                   analytics = &*_analyticsManager](LocationConstructionQueueAbility& queue) {
            waiting->Dispose();
            Apply(queue, places, placement, *analytics);
            *waiting = {};
        });
}

std::string LocationConstructionReward::ToString() const {
    return {};
}

}  // namespace cr
