/*
 * Answers yes-or-no questions about the player's heroes and tells a listener when an answer may
 * have changed. Each condition reads the current state from an injected manager in IsValid and
 * keeps no result, so the callback carries no value and the listener has to ask IsValid again.
 * AddChangeValidCallback ties the callback to manager events and puts each subscription in the
 * caller's group, which then governs how long it lasts. Conditions that look for a HeroItemConfig
 * in the arguments fall back to the owned heroes when there is none.
 */
#include "meta/heroes/hero_conditions.h"

#include <algorithm>

#include "economy/wallet/i_wallet_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"

namespace cr {

DESCRIBE(FirstOpenHeroCondition) {}
DESCRIBE(HasHeroCondition) {
    // Optional: left null, the condition asks for any hero at all.
    FIELD(itemConfig);
}
DESCRIBE(CollectsHeroesCondition) {}
DESCRIBE(InitHeroManagerCondition) {}
DESCRIBE(UpgradeLevelHeroCondition) {}
DESCRIBE(UpgradePartsStarHeroCondition) {}

bool FirstOpenHeroCondition::IsValid(const ConditionArguments& arguments) const {
    if (const auto* config = arguments.Find<HeroItemConfig>()) {
        const auto hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
        // A hero that is not owned gives false, the same answer as one already seen.
        return hero && !hero->FirstOpen;
    }
    const auto heroes = _heroesManager->AllOpenHeroItems();
    // Later heroes are not examined: with the first one seen and the second unseen, the answer is
    // false.
    return !heroes.empty() && !heroes.front()->FirstOpen;
}

void FirstOpenHeroCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    // Looking at a hero flips its flag without adding or removing an item, so the inventory event
    // alone would not report it.
    _heroesManager->OnFirstOpenHero.AddListener(this, [callback](HeroItem*) { callback(); }).AddTo(group);
}

bool HasHeroCondition::IsValid(const ConditionArguments&) const {
    if (itemConfig) {
        return _inventoryManager->HasInventoryItem(itemConfig);
    }
    return !std::ranges::empty(_inventoryManager->GetAll<HeroItem>());
}

void HasHeroCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    // A change announced both ways runs the callback twice, so the callback must bear repeats.
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
}

bool CollectsHeroesCondition::IsValid(const ConditionArguments&) const {
    return !std::ranges::empty(_inventoryManager->GetAll<HeroItem>()) ||
           !std::ranges::empty(_inventoryManager->GetAll<HeroTokenItem>());
}

// A grant that shows no window announces its items only at once, so both announcements are heard.
void CollectsHeroesCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
}

bool InitHeroManagerCondition::IsValid(const ConditionArguments&) const {
    return _heroesManager->IsInit();
}

void InitHeroManagerCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    // The event has no arguments, so the callback fits without a wrapping lambda. The manager sets
    // its flag before raising it, and IsValid is already true inside the callback.
    _heroesManager->OnInitChanged.AddListener(this, callback).AddTo(group);
}

bool UpgradeLevelHeroCondition::IsValid(const ConditionArguments& arguments) const {
    if (const auto* config = arguments.Find<HeroItemConfig>()) {
        return _heroesManager->CanUpgradeLevel(config);
    }
    // Passing the item itself picks the overload that skips the inventory lookup by config.
    return std::ranges::any_of(_heroesManager->AllOpenHeroItems(),
                               [this](const auto& hero) { return _heroesManager->CanUpgradeLevel(hero.get()); });
}

void UpgradeLevelHeroCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _walletManager->OnCurrencyChanged.AddListener(this, [callback](const auto*) { callback(); }).AddTo(group);
    // A new level changes both the next price and the distance to the level cap.
    _heroesManager->OnHeroLevelChanged.AddListener(this, [callback](HeroItem*) { callback(); }).AddTo(group);
}

bool UpgradePartsStarHeroCondition::IsValid(const ConditionArguments& arguments) const {
    if (const auto* config = arguments.Find<HeroItemConfig>()) {
        return _heroesManager->CanUpgradePartsStar(config);
    }
    return std::ranges::any_of(_heroesManager->AllOpenHeroItems(),
                               [this](const auto& hero) { return _heroesManager->CanUpgradePartsStar(hero.get()); });
}

void UpgradePartsStarHeroCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [callback](const auto&) { callback(); })
        .AddTo(group);
    // Raised after the tokens are paid and the part is added, so the callback sees both results.
    _heroesManager->OnHeroPartsStarChanged.AddListener(this, [callback](HeroItem*) { callback(); }).AddTo(group);
}

}  // namespace cr
