/*
 * Limits constructions by comparing a live count of businesses in the construction state with a
 * saved capacity. Initialize loads that capacity and builds the filter that the count walks, so it
 * must run before the queries. Selling more places is left to the offer manager, while the
 * capacity itself grows only through IncreaseCapacity.
 */
#include "economy/location/construction/location_construction_queue_ability.h"

#include "economy/business/business_extensions.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_unit.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"

namespace cr {

DESCRIBE(LocationConstructionQueueAbility::PersistentData) {
    FIELD(CurrentCapacity);
}

DESCRIBE(LocationConstructionQueueAbility) {
    FIELD(_offerConstructionConfig);
}

int LocationConstructionQueueAbility::CurrentCapacity() const {
    return _persistentData->CurrentCapacity;
}

void LocationConstructionQueueAbility::IncreaseCapacity(int amount) {
    _persistentData->CurrentCapacity += amount;
    _persistentData.Save();
}

bool LocationConstructionQueueAbility::IsFull() const {
    // With a capacity of 2, the second running construction already fills the queue. An inactive
    // ability answers false without counting.
    return IsActive() && GetInConstructionCount() >= CurrentCapacity();
}

bool LocationConstructionQueueAbility::IsBoughtOffer() const {
    // A queue without an offer has nothing more to sell.
    return !_offerConstructionConfig || _offerManager->IsBoughtLocalSave(*_offerConstructionConfig);
}

// Without an offer this returns at once and `onSuccess` is dropped uncalled. No capacity is added
// here, even after a purchase.
void LocationConstructionQueueAbility::TryBoughtOffer(std::function<void()> onSuccess) {
    if (!_offerConstructionConfig) {
        return;
    }
    _offerManager->ActivateOfer(*_offerConstructionConfig);
    _offerManager->ShowWindowOffer(*_offerConstructionConfig, "Full Construction Queue", std::move(onSuccess));
}

int LocationConstructionQueueAbility::GetInConstructionCount() const {
    return static_cast<int>(GetInConstructionBusinesses().size());
}

std::vector<Business*> LocationConstructionQueueAbility::GetInConstructionBusinesses() const {
    std::vector<Business*> businesses;
    // The state is read at the moment of the call, so a finished business drops out of the next
    // count by itself.
    for (Business& business : *_businesses) {
        if (BusinessExtensions::CurrentStateIs<BusinessConstructionState>(business)) {
            businesses.push_back(&business);
        }
    }
    return businesses;
}

void LocationConstructionQueueAbility::Initialize() {
    Base::Initialize();
    _persistentData.Load(SAVE_KEY);
    _businesses = NewFilter<Business>().With<BusinessUpgradeAbility>().Build(_disposable);
}

}  // namespace cr
