#pragma once

#include "framework/updates/updatable.h"
#include "ui/overlays/floating_view.h"

namespace cr {

class AnimViewUIItem;
class Business;
class BusinessPassiveIncomeAbility;
class Button;
class Image;
class IUnitManager;
class Label;
class Sprite;

// The timer over a business that takes a cut while the player is away: how full it is and how long it has run.
// Its button flies to the business, which opens the window to collect.
class BusinessPassiveIncomeFloatingCanvas : public FloatingView, public IUpdatable {
    REFLECTED(BusinessPassiveIncomeFloatingCanvas, FloatingView)

public:
    // The icon is not used: the timer looks the same for every product.
    void Setup(Business& business, const Sprite* overrideIcon);
    void SetActiveView(bool isActive) override;

    void OnUpdate() override;

private:
    void OnDestroyed() override;
    void Bind();

    Injected<IUnitManager> _unitManager;
    Handle<Image> _incomeFillImage;
    Handle<Label> _timeText;
    Handle<Button> _viewClickBtn;
    Handle<AnimViewUIItem> _animation;  // may be empty: the view then switches at once
    Handle<Business> _unit;
    Handle<BusinessPassiveIncomeAbility> _passiveIncomeAbility;
    Subscription _cameraWait;
};

}  // namespace cr
