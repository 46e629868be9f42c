/*
 * Gives two ways into the same offer: the button on the canvas and a tap on the car both end in
 * the manager's OpenWindow. The canvas listens from its creation to its destruction, the ability
 * only between activation and deactivation.
 */
#include "economy/investor/investor_floating_view_ability.h"

#include "economy/investor/i_investor_manager.h"
#include "engine/canvas/controls/button.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"

namespace cr {

DESCRIBE(InvestorFloatingCanvas) {
    FIELD(button);
    FIELD(_animation);
}

void InvestorFloatingCanvas::OnCreated() {
    button->Clicked.AddListener(this, &InvestorFloatingCanvas::OpenWindow).AddTo(_disposable);
}

void InvestorFloatingCanvas::SetActiveView(bool isActive) {
    _animation->ChangeActive(isActive);
}

void InvestorFloatingCanvas::OpenWindow() {
    _investorManager->OpenWindow();
}

DESCRIBE(InvestorFloatingViewAbility) {}

void InvestorFloatingViewAbility::Construct() {
    Base::Construct();
    _tapHandleAbility = GetAbility<TapHandleCharacterAbility>();
}

void InvestorFloatingViewAbility::OnActivated() {
    Base::OnActivated();
    if (_tapHandleAbility) {
        _tapHandleAbility->OnTapHandled.AddListener(this, &InvestorFloatingViewAbility::OpenWindow).AddTo(_disposable);
    }
}

void InvestorFloatingViewAbility::OnDeactivated() {
    Base::OnDeactivated();
    // Drops the tap listener, so that the next activation does not leave two of them and open the
    // offer twice for one tap.
    _disposable.Dispose();
}

void InvestorFloatingViewAbility::OpenWindow() {
    _investorManager->OpenWindow();
}

}  // namespace cr
