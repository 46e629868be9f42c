/*
 * Ties a business to the hero named in its config. Initialize listens to the inventory and checks
 * it at once; CheckHaveHero stores the hero when it is found and signals the appointment. From
 * then on income and level signals follow that hero. The config part merges its sheet rows into
 * levels by kind after loading, and the ability hands them out.
 */
#include "meta/heroes/hero_appointment_ability.h"

#include "economy/business/workers/interactable_config_converter.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_config_converter.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(HeroAppointmentBusinessConfig::InteractFromLevels) {
    FIELD(InteractablesType).Column("").Converter<InteractableConfigConverter>();
    FIELD(HeroLevelUnlock).Column("InteractableCount");
}

DESCRIBE(HeroAppointmentBusinessConfig) {
    FIELD(HeroItemConfig).Column("AppointmentHero").Converter<InventoryItemConfigConverter>();
    FIELD(interactFromLevels).Column("").Delimiter("InteractablesType");
}

// Rows of the same kind are appended in row order: levels 1 and 3 followed by a row with 5 give 1,
// 3, 5. Clearing first keeps a repeated load from doubling the lists.
void HeroAppointmentBusinessConfig::CompleteLoad() {
    _interactablesCount.clear();
    for (const InteractFromLevels& record : interactFromLevels) {
        // Skipped before the map is touched, so a kind without levels gets no empty entry.
        if (!record.InteractablesType || record.HeroLevelUnlock.empty()) {
            continue;
        }
        auto& levels = _interactablesCount[record.InteractablesType];
        levels.insert(levels.end(), record.HeroLevelUnlock.begin(), record.HeroLevelUnlock.end());
    }
}

namespace {
// InteractablesCount returns a reference, so the empty result has to outlive the call.
const OrderedMap<const InteractableConfig*, std::vector<int>> NO_LEVELS;
}  // namespace

DESCRIBE(HeroAppointmentAbility) {}

const HeroItemConfig* HeroAppointmentAbility::HeroItemConfig() const {
    // Looked up on each call; a business without this config part simply needs no hero.
    const auto* part = Unit().BusinessConfig->TryGetPart<HeroAppointmentBusinessConfig>();
    return part ? part->HeroItemConfig : nullptr;
}

const OrderedMap<const InteractableConfig*, std::vector<int>>& HeroAppointmentAbility::InteractablesCount() const {
    const auto* part = Unit().BusinessConfig->TryGetPart<HeroAppointmentBusinessConfig>();
    return part ? part->InteractablesCount() : NO_LEVELS;
}

double HeroAppointmentAbility::FactorIncome() const {
    // The neutral factor is 1, so income stays unchanged until a hero is appointed.
    return _heroItem ? _heroItem->FactorIncome() : 1;
}

void HeroAppointmentAbility::Initialize() {
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [this](const auto&) { CheckHaveHero(); })
        .AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { CheckHaveHero(); })
        .AddTo(_disposable);
    _heroesManager->OnHeroLevelChanged.AddListener(this, &HeroAppointmentAbility::HandleHeroLevelChanged)
        .AddTo(_disposable);
    // A hero owned before the listeners were added causes no inventory change, so it is looked for
    // here. Anyone who subscribes to the appointment after this has to read the current state too.
    CheckHaveHero();
}

void HeroAppointmentAbility::CheckHaveHero() {
    const cr::HeroItemConfig* config = HeroItemConfig();
    // Once a hero is stored, later inventory changes stop here, so the appointment is signalled at
    // most once.
    if (_heroItem || !config) {
        return;
    }
    _heroItem = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
    if (_heroItem) {
        OnAppointmentChangeAction.Invoke();
    }
}

void HeroAppointmentAbility::HandleHeroLevelChanged(cr::HeroItem* hero) {
    // The manager reports level changes of heroes in general; comparing pointers lets through just
    // the appointed one.
    if (_heroItem && hero == _heroItem.get()) {
        OnHeroLevelChangeAction.Invoke();
    }
}

}  // namespace cr
