#pragma once

#include "ui/overlays/floating_view.h"
#include "world/characters/overlays/character_floating_view_ability.h"

namespace cr {

class AnimViewUIItem;
class Button;
class IInvestorManager;
class TapHandleCharacterAbility;

// The button over the investor's car: a tap on it opens his offer.
class InvestorFloatingCanvas : public FloatingView {
    REFLECTED(InvestorFloatingCanvas, FloatingView)

public:
    void SetActiveView(bool isActive) override;

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void OpenWindow();

    Handle<Button> button;
    Handle<AnimViewUIItem> _animation;
    Injected<IInvestorManager> _investorManager;
    CompositeDisposable _disposable;
};

// Shows the button over the investor's car while the investor holds it on, and lets a tap on the car itself open the
// offer then.
class InvestorFloatingViewAbility : public CharacterFloatingViewAbility<InvestorFloatingCanvas>, public IActiveAbility {
    REFLECTED(InvestorFloatingViewAbility, CharacterFloatingViewAbility<InvestorFloatingCanvas>)

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnViewCreated(InvestorFloatingCanvas& /*view*/) override {}
    void OpenWindow();

    Injected<IInvestorManager> _investorManager;
    Handle<TapHandleCharacterAbility> _tapHandleAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
