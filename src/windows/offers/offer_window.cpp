/*
 * Fills an offer window from its payload, sells the offer and keeps the city camera off while the
 * offer covers it. Initialize stores the payload, which the later steps read, and starts two
 * delayed calls: one frees the close button, one stops the camera. A press runs the virtual
 * BuyOffer, whose success callback leads to the virtual OnSuccessBuy, so the building queue
 * variant changes both steps without touching Initialize. OnDispose turns the camera on again.
 */
#include "windows/offers/offer_window.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/camera.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/tween.h"
#include "framework/filters/unit_manager.h"
#include "meta/inapp/i_in_app_manager.h"
#include "meta/inapp/in_app_config.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/rewards/i_reward.h"
#include "ui/windows/i_window_manager.h"
#include "windows/offers/offer_reward_view.h"
#include "windows/quests/quest_reward_view.h"
#include "windows/rewards/building_queue_reward_window.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(OfferWindow) {
    FIELD(_buyButton);
    FIELD(_priceText);
    FIELD(_questRewardViews);
    FIELD(_rewardCards);
    FIELD(_closeButtonDelay);
    FIELD(_closeButton);
    FIELD(_closeButtonAnimBlock);
    FIELD(_isBuildingQueueOfferWindow);
}

DESCRIBE(BuildingQueueOfferWindow) {}

// The payload must carry a non-null OfferConfig, as it is dereferenced at once. The copy keeps the
// pointer, not the config, so the config has to outlive the window.
void OfferWindow::Initialize(const Payload& payload) {
    _payload = payload;
    SetReward(*_payload.OfferConfig);
    _priceText->SetText(_inAppManager->GetPrice(_payload.OfferConfig->InApp->SKUId));
    _closeButton->SetInteractable(false);
    _buyButton->Clicked.AddListener(this, [this] { BuyOffer(); }).AddTo(_disposable);
    _closeButtonAnimBlock->SetColor({1, 1, 1, 0});
    DelayedCallUnscaled(this, _closeButtonDelay, [this] {
        _closeButton->SetInteractable(true);
        TweenAlpha(Handle<Graphic>(_closeButtonAnimBlock), 1, 0.3f);
    }).AddTo(_disposable);
    // A window closed before then leaves the city drawing.
    DelayedCallUnscaled(this, DELAY_DEACTIVE_CAMERA, [this] { SetCameraEnabled(false); }).AddTo(_disposable);
}

// Runs whether or not the delayed switch-off came, so a window closed within the first 0.1 seconds
// just enables a camera that was still on.
void OfferWindow::OnDispose() {
    SetCameraEnabled(true);
}

void OfferWindow::SetCameraEnabled(bool isEnabled) const {
    const CameraUnit* camera = _unitManager->GetUnit<CameraUnit>();
    if (camera && camera->Camera) {
        camera->Camera->SetEnabled(isEnabled);
    }
}

// Both lists are matched to the rewards by index. With three views and two rewards the third view
// is hidden; with two views and three rewards the third reward is not shown.
void OfferWindow::SetReward(const cr::OfferConfig& config) {
    for (size_t i = 0; i < _questRewardViews.size(); ++i) {
        QuestRewardView& view = *_questRewardViews[i];
        const bool isShown = i < config.Rewards.size();
        view.GetObject().SetActive(isShown);
        if (!isShown) {
            continue;
        }
        const IReward& reward = *config.Rewards[i];
        view.Icon->SetOverrideSprite(reward.GetConfig().Get<parts::MainIcon>());
        view.SetText(reward.ToString());
    }
    for (size_t i = 0; i < _rewardCards.size(); ++i) {
        const bool isShown = i < config.Rewards.size();
        _rewardCards[i]->GetObject().SetActive(isShown);
        if (isShown) {
            _rewardCards[i]->Setting(config.Rewards[i]);
        }
    }
}

void OfferWindow::BuyOffer() {
    // The last argument is true for a plain offer and false when the window is marked as a
    // building queue one; the override below passes false whatever the mark says.
    _offerManager->TryBuyOffer(
        *_payload.OfferConfig, [this] { OnSuccessBuy(); }, Placement, _payload.Trigger, !_isBuildingQueueOfferWindow);
}

void OfferWindow::OnSuccessBuy() {
    if (_payload.BuyOfferSuccessAction) {
        _payload.BuyOfferSuccessAction();
    }
    Close();
}

void BuildingQueueOfferWindow::BuyOffer() {
    _offerManager->TryBuyOffer(*_payload.OfferConfig, [this] { OnSuccessBuy(); }, Placement, _payload.Trigger, false);
}

// The reward window is opened before the payload's action runs and before this window closes.
void BuildingQueueOfferWindow::OnSuccessBuy() {
    (void)_windowManager->Open<BuildingQueueRewardWindow>();
    if (_payload.BuyOfferSuccessAction) {
        _payload.BuyOfferSuccessAction();
    }
    Close();
}

}  // namespace cr
