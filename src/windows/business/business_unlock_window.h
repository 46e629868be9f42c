#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessUnlockPriceView;
class BusinessUpgradeAbility;
class Button;
class Image;
class IObjectCreator;
class IWalletManager;
class Label;
class Sprite;

// The offer to build a business whose conditions hold: its look, the build time and the price of the first level,
// and a buy button that is usable while the build can be paid. It closes after a purchase attempt and when the
// camera leaves the business.
class BusinessUnlockWindow : public PayloadWindow<BusinessUnlockWindow> {
    REFLECTED(BusinessUnlockWindow, PayloadWindow<BusinessUnlockWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
    };

    void Initialize(const Payload& payload);

private:
    void OnAwake() override;
    void OnDispose() override;

    void Purchase();
    void UpdatePurchaseButton();
    void OnFocusChanged(bool isInFocus);

    Injected<IObjectCreator> _objectCreator;
    Injected<IWalletManager> _walletManager;

    Handle<BusinessUnlockPriceView> _priceViewViewPrefab;
    Handle<Image> _businessIconImage;
    Handle<Image> _outputIconImage;
    Handle<Image> _smallIconImage;
    Handle<Label> _nameLabel;
    Handle<Label> _timeLabel;
    Handle<SceneObject> _outputGroup;  // hidden for a business that produces nothing
    Handle<SceneObject> _priceGroup;
    Handle<Button> _purchaseButton;
    const Sprite* _inactiveButtonSprite = nullptr;  // the buy button's plate while the build cannot be paid

    Handle<cr::Business> _business;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    const Sprite* _activeButtonSprite = nullptr;
    std::vector<Handle<SceneObject>> _priceViews;
    CompositeDisposable _showing;  // what one showing subscribed, dropped before the next
};

}  // namespace cr
