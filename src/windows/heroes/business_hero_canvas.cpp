/*
 * Shows a hero's portrait over a business in place of that business's own overlay. Setup binds the
 * canvas to a business and its abilities, and state changes then keep _currentState current.
 * OnUpdate decides between two cases: it holds the overlay off and shows the portrait by touch, or
 * it lets the overlay go and hides the portrait. Both stepping aside and destruction must go
 * through ReleaseBusinessView to end the hold.
 */
#include "windows/heroes/business_hero_canvas.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/frame/engine.h"
#include "meta/heroes/business_hero_view_ability.h"
#include "meta/heroes/hero_item.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "windows/business/overlays/business_floating_view_ability.h"

namespace cr {

DESCRIBE(BusinessHeroCanvas) {
    FIELD(iconImage);
    FIELD(powerText);
    FIELD(view);
    FIELD(_animation).Optional();
    FIELD(_fadeDelay);
}

void BusinessHeroCanvas::OnCreated() {
    _inputFade.Previous = InputType::Null;
    // The animation starts its view hidden by itself.
    if (!_animation) {
        view->SetActive(false);
    }
    EnableUpdates();
}

// The old state subscription is dropped and the state set to None, so neither carries over from an
// earlier business. The state is then read once by hand, because the listener hears only later
// changes.
void BusinessHeroCanvas::Setup(BusinessHeroViewAbility& ability) {
    _disposable.Dispose();
    _currentState = BusinessViewState::None;
    _businessHeroViewAbility = &ability;
    _unit = &ability.Unit();
    _businessUpgradeAbility = _unit->GetAbility<BusinessUpgradeAbility>();
    _businessFloatingViewAbility = _unit->GetAbility<BusinessFloatingViewAbility>();
    if (auto* stateMachine = _unit->GetAbility<BusinessStateMachine>()) {
        stateMachine->OnStateChanged.AddListener(this, [this](StateAbility<Business>&) { OnBusinessStateChanged(); })
            .AddTo(_disposable);
    }
    OnBusinessStateChanged();
}

// A business state other than construction or active leaves _currentState as it was. Straight
// after Setup that is None, which OnUpdate treats as hidden.
void BusinessHeroCanvas::OnBusinessStateChanged() {
    if (!_unit) {
        return;
    }
    if (BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*_unit)) {
        _currentState = BusinessViewState::Building;
    } else if (BusinessExtensions::CurrentStateIs<BusinessActiveState>(*_unit)) {
        // An unbuilt plot has nothing to show; a business that works before it is ever built (a racket) does.
        const auto* income = _unit->GetAbility<BusinessIncomeAbility>();
        const auto* passiveIncome = _unit->GetAbility<BusinessPassiveIncomeAbility>();
        const bool isWorking = BusinessExtensions::GetLevel(*_unit) > 0 || (income && income->IsActive()) ||
                               (passiveIncome && passiveIncome->IsActive());
        _currentState = isWorking ? BusinessViewState::Default : BusinessViewState::Hidden;
    }
}

// A hero without an icon counts as no hero. The view itself does not change here; the flag takes
// effect at the next SetActiveView.
void BusinessHeroCanvas::ActiveIcon(const HeroItemConfig* hero) {
    const auto* icon = hero ? hero->Parts.TryGet<parts::MainIcon>() : nullptr;
    iconImage->SetSprite(icon ? icon->Value : nullptr);
    _hasHero = icon != nullptr;
}

void BusinessHeroCanvas::SetPower(double power) {
    powerText->SetText(CurrencyFormatter::ToShortCurrency(power));
}

// Asking to show is only a request: it also needs a hero icon and an ability that is on. While no
// ability is bound, that last condition is passed over.
void BusinessHeroCanvas::SetActiveView(bool isActive) {
    const bool isShown = isActive && _hasHero && (!_businessHeroViewAbility || _businessHeroViewAbility->IsActive());
    if (_animation) {
        _animation->ChangeActive(isShown);
    } else {
        view->SetActive(isShown);
    }
}

void BusinessHeroCanvas::OnUpdate() {
    if (!_unit || !_businessUpgradeAbility) {
        return;
    }
    // A level that can be bought is the business's own news: its overlay says so. Without a hero to show, or while
    // the hero view is off, there is nothing to stand in for that overlay.
    const bool isStandingIn = _hasHero && _businessHeroViewAbility && _businessHeroViewAbility->IsActive();
    if (!isStandingIn || _businessUpgradeAbility->AssertBusinessUpgradeAbility()) {
        ReleaseBusinessView();
        SetActiveView(false);
        // Puts the input back to where OnCreated left it, so the portrait's next turn does not
        // start from an old touch.
        _inputFade.Previous = InputType::Null;
        return;
    }
    if (_businessFloatingViewAbility) {
        _businessFloatingViewAbility->AddDeactivator(this);
    }
    // When Take returns false, the view is left as it stands for this update.
    if (!_inputFade.Take(_inputManager->GetInputType(), DeltaTime(), _fadeDelay)) {
        return;
    }
    // The level and the income abilities also feed the state and are not state changes themselves,
    // so it is worked out again before use.
    OnBusinessStateChanged();
    switch (_currentState) {
        case BusinessViewState::Default:
        case BusinessViewState::Building:
            SetActiveView(InputFade::IsTouching(_inputFade.Previous));
            break;
        default:
            SetActiveView(false);
            break;
    }
}

void BusinessHeroCanvas::ReleaseBusinessView() {
    if (_businessFloatingViewAbility) {
        _businessFloatingViewAbility->RemoveDeactivator(this);
    }
}

// Ends the hold on the overlay, which would otherwise keep a destroyed canvas as its deactivator.
void BusinessHeroCanvas::OnDestroyed() {
    _disposable.Dispose();
    ReleaseBusinessView();
    DisableUpdates();
}

}  // namespace cr
