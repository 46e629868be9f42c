#pragma once

#include "engine/services/injected.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Button;
class IShopManager;
class Image;
class InventoryItemConfig;
class Sprite;

// A business's hero that the player does not own yet: its portrait, and a way to the shop where its tokens are sold.
class GetNewHeroesWindow : public PayloadWindow<GetNewHeroesWindow> {
    REFLECTED(GetNewHeroesWindow, PayloadWindow<GetNewHeroesWindow>)

public:
    struct Payload {
        const Sprite* HeroIcon = nullptr;
        const cr::InventoryItemConfig* InventoryItemConfig = nullptr;
    };

    void Initialize(const Payload& payload);

private:
    // The promotions where one of them sells this hero's tokens, else the heroes' block.
    void OnShop();

    Handle<Image> heroIconImage;
    Handle<Button> shopButton;

    Injected<IShopManager> _shopManager;
    Payload _payload;
};

}  // namespace cr
