#include "meta/heroes/hero_appointment_ability.h"

#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_config_converter.h"
#include "meta/inventory/inventory_manager_extensions.h"

namespace cr {

DESCRIBE(HeroAppointmentBusinessConfig) {
    FIELD(HeroItemConfig).Column("AppointmentHero").Converter<InventoryItemConfigConverter>();
}

DESCRIBE(HeroAppointmentAbility) {}

const HeroItemConfig* HeroAppointmentAbility::HeroItemConfig() const {
    const auto* part = Unit().BusinessConfig->TryGetPart<HeroAppointmentBusinessConfig>();
    return part ? part->HeroItemConfig : nullptr;
}

double HeroAppointmentAbility::FactorIncome() const {
    return _heroItem ? _heroItem->FactorIncome() : 1;
}

void HeroAppointmentAbility::Initialize() {
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [this](const auto&) { CheckHaveHero(); })
        .AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { CheckHaveHero(); })
        .AddTo(_disposable);
    _heroesManager->OnHeroLevelChanged.AddListener(this, &HeroAppointmentAbility::HandleHeroLevelChanged)
        .AddTo(_disposable);
    CheckHaveHero();
}

void HeroAppointmentAbility::CheckHaveHero() {
    const cr::HeroItemConfig* config = HeroItemConfig();
    if (_heroItem || !config) {
        return;
    }
    _heroItem = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
    if (_heroItem) {
        OnAppointmentChangeAction.Invoke();
    }
}

void HeroAppointmentAbility::HandleHeroLevelChanged(cr::HeroItem* hero) {
    if (_heroItem && hero == _heroItem.get()) {
        OnHeroLevelChangeAction.Invoke();
    }
}

}  // namespace cr
