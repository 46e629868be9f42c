/*
 * Searches the inventory's items of one type for a hero, a grade or an id, without changing
 * anything. The searches are linear over GetAll and stop at the first match, except for the
 * boosters, which are gathered in full into a new vector, empty when there are none.
 */
#include "meta/inventory/inventory_manager_extensions.h"

#include "meta/heroes/hero_item.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr::InventoryManagerExtensions {

std::shared_ptr<HeroTokenItem> GetHeroToken(const IInventoryManager& inventory, const HeroItemConfig* hero) {
    for (auto token : inventory.GetAll<HeroTokenItem>()) {
        if (token->Config()->TargetConfig == hero) {
            return token;
        }
    }
    return nullptr;
}

std::shared_ptr<HeroTokenItem> GetHeroTokenGrade(const IInventoryManager& inventory, const HeroItemConfig* hero) {
    for (auto token : inventory.GetAll<HeroTokenItem>()) {
        // A null hero gives no match, and the check must stay ahead of hero->Grade. Tokens with a
        // target are passed over even if their own grade fits.
        if (!token->Config()->TargetConfig && hero && token->Config()->Grade == hero->Grade) {
            return token;
        }
    }
    return nullptr;
}

std::shared_ptr<HeroItem> GetHeroItem(const IInventoryManager& inventory, const HeroItemConfig* hero) {
    for (auto item : inventory.GetAll<HeroItem>()) {
        if (item->Config() == hero) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<HeroItem> GetHeroItem(const IInventoryManager& inventory, const std::string& instanceId) {
    for (auto item : inventory.GetAll<HeroItem>()) {
        if (item->InstanceId == instanceId) {
            return item;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<BoosterItem>> GetBoosterItems(const IInventoryManager& inventory) {
    std::vector<std::shared_ptr<BoosterItem>> boosters;
    for (auto booster : inventory.GetAll<BoosterItem>()) {
        // The loop variable is a copy, so moving from it leaves the inventory's own pointer in
        // place.
        boosters.push_back(std::move(booster));
    }
    return boosters;
}

}  // namespace cr::InventoryManagerExtensions
