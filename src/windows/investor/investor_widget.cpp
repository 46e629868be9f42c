/*
 * Shows and hides the investor's sign by scaling its parent object between 0 and 1 as the visit
 * starts and ends.
 */
#include "windows/investor/investor_widget.h"

#include "app/configs/config_parts.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(InvestorWidget) {
    FIELD(_button);
    FIELD(_icon);
    FIELD(_parentButton);
    FIELD(_speedAnim);
}

void InvestorWidget::OnFirstFrame() {
    // Set without a tween, so that the widget does not begin at the template's scale.
    _parentButton->GetTransform().SetLocalScale(Vec3(_investorManager->IsRunning() ? 1 : 0));
    _investorManager->ActivatedAction.AddListener(this, &InvestorWidget::Redraw).WithInvoke().AddTo(_disposable);
    _investorManager->DeactivatedAction.AddListener(this, &InvestorWidget::Redraw).AddTo(_disposable);
    _button->Clicked.AddListener(this, [this] { _investorManager->OpenWindow(); }).AddTo(_disposable);
}

void InvestorWidget::Redraw() {
    const bool isRunning = _investorManager->IsRunning();
    const auto& rewards = _investorManager->Rewards();
    // Only the first reward gives the icon. When the visit ends the old icon stays, so it is still
    // there while the widget shrinks.
    if (isRunning && !rewards.empty()) {
        _icon->SetSprite(rewards.front()->GetConfig().Get<parts::MainIcon>());
    }
    // A tween still under way must end first, or two would drive the same scale.
    _scaling.Kill();
    _scaling = TweenScale(*_parentButton, isRunning ? 1.0f : 0.0f, _speedAnim);
}

}  // namespace cr
