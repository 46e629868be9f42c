#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/saves/saved.h"
#include "engine/core/disposable.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class IOfferManager;
class LocationUnit;
class OfferConfig;

// Limits how many businesses may be under construction at once. A business holds a place while its state machine is
// in the construction state, so nothing is reserved or released. The capacity belongs to the player: its record's key
// does not contain "Location", and the move to the next location keeps it.
class LocationConstructionQueueAbility : public Ability<LocationUnit> {
    REFLECTED(LocationConstructionQueueAbility, Ability<LocationUnit>)

public:
    static constexpr const char* SAVE_KEY = "ConstructionQueue";

    struct PersistentData {
        RECORD(PersistentData)

        int CurrentCapacity = 1;
    };

    // How many constructions may run at once. It only grows.
    int CurrentCapacity() const;
    void IncreaseCapacity(int amount);

    // Whether a new construction must wait. Never while the ability is off.
    bool IsFull() const;
    // Counted afresh at every call.
    int GetInConstructionCount() const;
    std::vector<Business*> GetInConstructionBusinesses() const;

    // Whether the offer of more places was bought.
    bool IsBoughtOffer() const;
    // Starts the offer of more places and shows it; `onSuccess` runs after a purchase.
    void TryBoughtOffer(std::function<void()> onSuccess);

private:
    void Initialize() override;

    // The offer that sells more places; none where the queue never grows.
    const OfferConfig* _offerConstructionConfig = nullptr;
    Injected<IOfferManager> _offerManager;
    Saved<PersistentData> _persistentData;
    std::shared_ptr<UnitFilter<Business>> _businesses;  // those with a BusinessUpgradeAbility
    CompositeDisposable _disposable;
};

}  // namespace cr
