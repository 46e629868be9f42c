#pragma once

#include <memory>

#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "engine/core/disposable.h"
#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"

namespace cr {

class HeroItem;
class HeroItemConfig;
class IHeroesManager;
class IInventoryManager;

// Names the hero of a business, from the column "AppointmentHero" of its sheet row.
class HeroAppointmentBusinessConfig : public BusinessConfigPart {
    REFLECTED(HeroAppointmentBusinessConfig, BusinessConfigPart)

public:
    const cr::HeroItemConfig* HeroItemConfig = nullptr;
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
