#pragma once

#include "app/input/i_input_manager.h"
#include "engine/core/disposable.h"
#include "framework/updates/updatable.h"
#include "ui/overlays/floating_view.h"
#include "ui/overlays/input_fade.h"
#include "windows/business/overlays/business_floating_canvas.h"

namespace cr {

class AnimViewUIItem;
class Business;
class BusinessFloatingViewAbility;
class BusinessHeroViewAbility;
class BusinessUpgradeAbility;
class HeroItemConfig;
class Image;
class Label;

// The portrait of a business's hero over the building, with the power it brings. It stands in for the business's
// own overlay, which it holds off, until the next level can be bought: then it steps aside for the overlay that says
// so. Like that overlay it shows while the player touches the city and goes a second after the finger lifts; over a
// construction it stays.
class BusinessHeroCanvas : public FloatingView, public IUpdatable {
    REFLECTED(BusinessHeroCanvas, FloatingView)

public:
    BusinessViewState CurrentState() const { return _currentState; }

    void Setup(BusinessHeroViewAbility& ability);
    void ActiveIcon(const HeroItemConfig* hero);
    // In the short number format.
    void SetPower(double power);
    // Shown only once a hero is set, and while the hero view ability is on.
    void SetActiveView(bool isActive) override;

    void OnUpdate() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnBusinessStateChanged();
    void ReleaseBusinessView();

    Handle<Image> iconImage;
    Handle<Label> powerText;
    Handle<SceneObject> view;
    Handle<AnimViewUIItem> _animation;  // may be empty: the portrait then switches at once

    Injected<IInputManager> _inputManager;
    BusinessViewState _currentState = BusinessViewState::None;
    InputFade _inputFade;
    float _fadeDelay = 1;
    Handle<BusinessHeroViewAbility> _businessHeroViewAbility;
    Handle<Business> _unit;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<BusinessFloatingViewAbility> _businessFloatingViewAbility;
    CompositeDisposable _disposable;
    bool _hasHero = false;
};

}  // namespace cr
