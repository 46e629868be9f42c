/*
 * Sends the player to the shop section for the hero in the payload, then closes the window.
 * Initialize stores the payload before it hooks up the button, since the click handler reads the
 * hero from it.
 */
#include "windows/heroes/get_new_heroes_window.h"

#include <algorithm>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/shop/i_shop_manager.h"
#include "meta/shop/shop_config.h"

namespace cr {

DESCRIBE(GetNewHeroesWindow) {
    FIELD(heroIconImage);
    FIELD(shopButton);
}

void GetNewHeroesWindow::Initialize(const Payload& payload) {
    _payload = payload;
    heroIconImage->SetSprite(_payload.HeroIcon);
    shopButton->Clicked.AddListener(this, &GetNewHeroesWindow::OnShop).AddTo(_disposable);
}

void GetNewHeroesWindow::OnShop() {
    const auto sellsTokens = [this](const ShopItemConfig* item) {
        return std::ranges::any_of(item->ShopRewards, [this](const ShopRewardConfig& line) {
            const auto* reward = dynamic_cast<const InventoryItemReward*>(line.Reward.get());
            // A reward that is not an inventory item, or an item that is not a hero token, ends as
            // null here and counts as no match.
            const auto* token = reward ? dynamic_cast<const HeroTokenItemConfig*>(reward->ItemType) : nullptr;
            return token && token->TargetConfig == _payload.InventoryItemConfig;
        });
    };
    const bool inPromotions = std::ranges::any_of(_shopManager->GetShopItemConfigs(TypeShop::Promotions), sellsTokens);
    // The hero section is the fallback and is not searched itself.
    _shopManager->TryMoveShopType(inPromotions ? TypeShop::Promotions : TypeShop::Hero);
    Close();
}

}  // namespace cr
