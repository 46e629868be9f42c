#pragma once

#include <memory>
#include <vector>

#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "engine/core/disposable.h"
#include "engine/core/disposable_action.h"
#include "engine/core/ordered_map.h"
#include "engine/services/injected.h"

namespace cr {

class HeroItem;
class HeroItemConfig;
class IHeroesManager;
class IInventoryManager;
class InteractableConfig;

// Names the hero of a business, from the column "AppointmentHero" of its sheet row, and the hero level that opens
// each of the business's places: a row that names a kind in "InteractablesType" starts that kind's levels, and each
// row's "InteractableCount" is the level for the next place of that kind.
class HeroAppointmentBusinessConfig : public BusinessConfigPart {
    REFLECTED(HeroAppointmentBusinessConfig, BusinessConfigPart)

public:
    struct InteractFromLevels {
        RECORD(InteractFromLevels)

        const InteractableConfig* InteractablesType = nullptr;
        std::vector<int> HeroLevelUnlock;
    };

    const cr::HeroItemConfig* HeroItemConfig = nullptr;

    // By kind, in the order the rows first name them: entry k is the hero level (as shown, from 1) that place k of
    // the kind needs. Empty where the business's places ask for no hero.
    const OrderedMap<const InteractableConfig*, std::vector<int>>& InteractablesCount() const {
        return _interactablesCount;
    }

    // Joins the rows of each kind into its list of levels.
    void CompleteLoad() override;

private:
    std::vector<InteractFromLevels> interactFromLevels;
    OrderedMap<const InteractableConfig*, std::vector<int>> _interactablesCount;
};

// Appoints the business's hero as soon as the player owns it, for good. An appointed hero multiplies the income.
class HeroAppointmentAbility : public Ability<Business> {
    REFLECTED(HeroAppointmentAbility, Ability<Business>)

public:
    DisposableAction<> OnAppointmentChangeAction;
    // The appointed hero's level changed.
    DisposableAction<> OnHeroLevelChangeAction;

    const std::shared_ptr<cr::HeroItem>& HeroItem() const { return _heroItem; }
    // The hero that the business's config names, or null.
    const cr::HeroItemConfig* HeroItemConfig() const;

    bool IsNeedHero() const { return HeroItemConfig() != nullptr; }
    bool IsAppointment() const { return _heroItem != nullptr; }
    bool IsHasHero() const { return IsAppointment(); }
    // 1 without a hero.
    double FactorIncome() const;
    // The hero levels of the business's places, empty without a hero.
    const OrderedMap<const InteractableConfig*, std::vector<int>>& InteractablesCount() const;

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void CheckHaveHero();
    void HandleHeroLevelChanged(cr::HeroItem* hero);

    Injected<IInventoryManager> _inventoryManager;
    Injected<IHeroesManager> _heroesManager;
    std::shared_ptr<cr::HeroItem> _heroItem;
    CompositeDisposable _disposable;
};

}  // namespace cr
