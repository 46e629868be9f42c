/*
 * Shows the investor's offer and lets one press be answered at a time. Both claims raise
 * _isWaitingForAnswer through SetButtonsActive before they hand over to the investor or to the ad
 * manager, and a missed ad lowers it again. RefreshAdButton joins that flag with the ad's
 * readiness, so an ad that becomes ready during a wait does not free its button.
 */
#include "windows/investor/investor_window.h"

#include "app/ads/ad_placements.h"
#include "app/ads/i_ad_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "ui/effects/pulse_animation.h"
#include "ui/widgets/toggleable_widget.h"
#include "ui/widgets/ui_helper.h"

namespace cr {

DESCRIBE(InvestorRewardItemView) {
    FIELD(valueText);
    FIELD(typeText).Optional();
    FIELD(iconImage);
}

void InvestorRewardItemView::Init(const CurrencyAmount& reward) {
    valueText->SetText(CurrencyFormatter::ToShortCurrency(reward.Value));
    iconImage->SetSprite(reward.GetConfig().Get<parts::MainIcon>());
    if (typeText) {
        // A config without a name writes an empty text, so the template's own text does not
        // remain.
        const auto* name = reward.GetConfig().TryGet<parts::Name>();
        typeText->SetText(name ? name->ToString() : "");
    }
}

DESCRIBE(IconWithLabelView) {
    FIELD(Icon);
    FIELD(Label);
}

DESCRIBE(InvestorWindow) {
    FIELD(multiplierLabel);
    FIELD(claimBaseButton);
    FIELD(claimAdButton);
    FIELD(_investorRewardItemViews);
    FIELD(adButtonToggleableWidget);
    FIELD(adButtonPulseAnimation);
}

void InvestorWindow::Initialize(const Payload& payload) {
    // The copy shares ownership of the rewards, which keeps them alive for as long as the window
    // holds it.
    _payload = payload;
    _isWaitingForAnswer = false;
    ViewRewards();
    multiplierLabel->SetText(Format("x{0}", _payload.Multiplier));
    _adManager->RewardedStateChanged.AddListener(this, &InvestorWindow::RefreshAdButton).AddTo(_disposable);
    claimBaseButton->Clicked.AddListener(this, &InvestorWindow::ClaimBase).AddTo(_disposable);
    claimAdButton->Clicked.AddListener(this, &InvestorWindow::ClaimAd).AddTo(_disposable);
    // This also runs RefreshAdButton, so the ad button gets its state now, without waiting for the
    // ad's readiness to change.
    SetButtonsActive(true);
    UIHelper::FixLayoutGroups(GetObject());
}

void InvestorWindow::ViewRewards() {
    // The number of rows is fixed by the template. With 4 rows and 2 rewards, rows 0 and 1 are
    // filled and rows 2 and 3 are hidden; rewards beyond the last row are not shown.
    for (size_t i = 0; i < _investorRewardItemViews.size(); ++i) {
        InvestorRewardItemView& row = *_investorRewardItemViews[i];
        const bool isShown = i < _payload.Rewards.size();
        row.GetObject().SetActive(isShown);
        if (isShown) {
            row.Init(*_payload.Rewards[i]);
        }
    }
}

void InvestorWindow::RefreshAdButton() {
    const bool isReady = _adManager->IsRewardedReady();
    const bool isActive = isReady && !_isWaitingForAnswer;
    adButtonToggleableWidget->SetState(isActive);
    adButtonPulseAnimation->SetActiveAnim(isActive);
    claimAdButton->SetInteractable(isActive);
}

void InvestorWindow::SetButtonsActive(bool isActive) {
    // Must be set before RefreshAdButton, which reads it to decide about the ad button.
    _isWaitingForAnswer = !isActive;
    claimBaseButton->SetInteractable(isActive);
    RefreshAdButton();
}

void InvestorWindow::ClaimBase() {
    if (_isWaitingForAnswer) {
        return;
    }
    SetButtonsActive(false);
    _investorManager->ClaimBase(&claimBaseButton->GetTransform());
}

void InvestorWindow::ClaimAd() {
    // A show without a ready ad calls nothing back, and the buttons would stay held.
    if (_isWaitingForAnswer || !_adManager->IsRewardedReady()) {
        return;
    }
    SetButtonsActive(false);
    // The ad's callbacks may run after the window is gone, so they capture handles that can be
    // tested instead of this.
    const Handle<InvestorWindow> self(this);
    const Handle<IInvestorManager> investor(&*_investorManager);
    const Handle<Transform> anchor(&claimAdButton->GetTransform());
    _adManager->ShowRewarded(
        AdPlacements::Investor,
        [investor, anchor] {
            if (investor) {
                investor->ClaimAd(anchor);
            }
        },
        [self] { OnAdMissed(self); }, [self] { OnAdMissed(self); });
}

void InvestorWindow::OnAdMissed(Handle<InvestorWindow> window) {
    // A window that is gone or no longer waiting has no buttons to give back.
    if (window && window->_isWaitingForAnswer) {
        window->SetButtonsActive(true);
    }
}

}  // namespace cr
