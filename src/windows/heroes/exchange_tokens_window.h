#pragma once

#include <memory>

#include "engine/services/injected.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Button;
class HeroTokenItem;
class HeroTokenItemConfig;
class IConfigProvider;
class IInventoryManager;
class Image;
class Label;
class Slider;
class ToggleableWidget;

// Turns tokens of a hero's grade into the hero's own, one for one, as many as the slider says.
class ExchangeTokensWindow : public PayloadWindow<ExchangeTokensWindow> {
    REFLECTED(ExchangeTokensWindow, PayloadWindow<ExchangeTokensWindow>)

public:
    struct Payload {
        // The hero's own tokens.
        const cr::HeroTokenItemConfig* HeroTokenItemConfig = nullptr;
    };

    void Initialize(const Payload& payload);

private:
    // Back to none chosen, out of what the grade's stack holds now.
    void ViewOnOpen();
    void ChangeViews();
    void Redeem();
    int MaxCount() const;

    Handle<Button> redeemButton;
    Handle<Button> minusButton;
    Handle<Button> plusButton;
    Handle<ToggleableWidget> redeemToggleableWidget;
    Handle<ToggleableWidget> minusToggleableWidget;
    Handle<ToggleableWidget> plusToggleableWidget;
    Handle<Slider> slider;
    Handle<Image> leftIconImage;
    Handle<Image> rigthIconImage;
    Handle<Label> leftText;
    Handle<Label> rightText;
    Handle<Label> currentValueText;
    Handle<Label> maxCountText;
    Handle<SceneObject> emptyHint;  // where the tokens of the grade come from, shown while there are none to give

    Injected<IInventoryManager> _inventoryManager;
    Injected<IConfigProvider> _configProvider;
    Payload _payload;
    int _countTokens = 0;
    std::shared_ptr<HeroTokenItem> _heroTokenItem;
};

}  // namespace cr
