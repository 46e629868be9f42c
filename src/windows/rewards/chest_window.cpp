/*
 * Runs the opening of a loot box as a chain of unscaled timers and tweens: Initialize resets the
 * stage, Fall drops the chest, TryAutoOpen starts the opening, PlayOpenChest swells and shakes the
 * chest, and FinishOpen swaps its picture and reveals the rewards through the base window.
 * _clickState lets the opening start just once, after the chest has landed. The timers and most
 * tweens go into _disposable. Closing completes the grant in OnDispose, and the open-again button
 * closes this window before it calls the opener.
 */
#include "windows/rewards/chest_window.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "meta/loot/loot_box_config.h"
#include "meta/rewards/i_reward_manager.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/elements/ui_element.h"
#include "ui/widgets/ui_helper.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/open_hero_window.h"
#include "windows/rewards/reward_item_view.h"

namespace cr {

DESCRIBE(ChestWindow) {
    FIELD(_keyIconImage);
    FIELD(_valueKeyText);
    FIELD(_openText);
    FIELD(_openButton);
    FIELD(_openChangeUIButton);
    FIELD(_timeAutoOpen);
    FIELD(_positionChest);
    FIELD(_rotationChest);
    FIELD(_chestImage);
    FIELD(_startPoint);
    FIELD(_finishPoint);
    FIELD(_tapText);
    FIELD(_currencyBlockCanvasGroup);
    FIELD(_rewardsPanelCanvasGroup);
    FIELD(_alphaImage);
}

ChestWindow::ChestWindow() {
    _settingsTakeReward.Placement = "Chest";
    _settingsTakeReward.IsPlaySound = false;
    _settingsTakeReward.IsWithWindow = false;
    _settingsTakeReward.IsNeedInvokeEvent = false;
}

void ChestWindow::InitializeUntyped(const std::any& payload) {
    // The pointer form of any_cast gives null for any other type, a RewardWindow::Payload
    // included, so Require can report it instead of a cast exception.
    const auto* typed = std::any_cast<Payload>(&payload);
    Require(typed != nullptr, "The chest window takes a ChestWindow::Payload");
    Initialize(*typed);
}

void ChestWindow::Initialize(const Payload& payload) {
    Require(payload.LootBoxConfig != nullptr, "The chest window needs the opened box");
    _isPresented = false;
    // InitRewards sets _countRewards again later but leaves _countAnim alone, so this reset is
    // what makes the reveal start at the first cell.
    _countAnim = 0;
    _countRewards = 0;
    ActiveCloseWithDelay();
    ViewChangeArt(_settingsTakeReward.StateReward);
    _chestPayload = payload;
    _chestPayload.Rewards = MergeRewards(payload.Rewards);
    // The cells are hidden now because InitRewards does not run until the chest has opened, and a
    // reused window may still show its last rewards.
    for (const Handle<RewardItemView>& view : _rewardItemViews) {
        view->OnStartSettings();
    }
    // The look of the open-again button follows the keys while the window is open.
    _walletManager->OnCurrencyChanged
        .AddListener(this,
                     [this](const CurrencyConfig* currency) {
                         // Interactable also stands for "the button is set up". SetupOpenButton
                         // shows the button, so without this test a key change while the chest
                         // falls or opens would bring it up too early.
                         if (currency == _chestPayload.LootBoxConfig->CurrencyConfig && _openButton->IsInteractable()) {
                             SetupOpenButton();
                         }
                     })
        .AddTo(_disposable);
    _openButton->GetObject().SetActive(false);
    DelayedCallUnscaled(this, 0.5f, [this] { SetupOpenButton(); }).AddTo(_disposable);
    _chestImage->SetSprite(_chestPayload.LootBoxConfig->Parts.Get<parts::ChestIconClose>());

    _openButton->SetInteractable(false);
    _clickState = ClickState::Null;
    // The endless blink of an earlier opening has to stop first, or it would write over the alpha
    // set next.
    KillTweens(*_tapText);
    _tapText->SetAlpha(0);
    _rotationChest->SetLocalRotation(Quat(1, 0, 0, 0));
    _positionChest->SetLocalPosition(_startPoint->LocalPosition());
    // The chest starts narrow and tall, 0.75 by 1.25, as if stretched by its fall.
    _positionChest->SetLocalScale(_vectorY);
    _positionChest->GetObject().SetActive(false);
    _alphaImage->SetAlpha(0);
    DelayedCallUnscaled(this, 1, [this] { Fall(); }).AddTo(_disposable);
    _currencyBlockCanvasGroup->SetAlpha(0);
    _rewardsPanelCanvasGroup->SetAlpha(0);
    _openButton->Clicked.AddListener(this, &ChestWindow::OnOpenClick).AddTo(_disposable);
    HideClose();
    // The attempt is made once, so _timeAutoOpen must outlast the landing: Fall starts at 1 s and
    // takes 0.75 s, so the chest is ready at about 1.75 s. The default of 3 s leaves room; a value
    // below that finds the chest not ready and it stays closed.
    DelayedCallUnscaled(this, _timeAutoOpen, [this] { TryAutoOpen(); }).AddTo(_disposable);
}

void ChestWindow::Fall() {
    // The button comes back once the chest has opened and settled.
    _openButton->GetObject().SetActive(false);
    _openButton->SetInteractable(false);
    _positionChest->GetObject().SetActive(true);
    // Position and scale are about to be driven by the sequence, so whatever still moves the chest
    // is stopped first.
    KillTweens(*_positionChest);
    _fallSequence.Kill();
    const Vec3 finish = _finishPoint->LocalPosition();
    _fallSequence = TweenSequence(this);
    _fallSequence.SetUnscaled();
    _fallSequence.SetEase(_ease);
    // Drop, squash flat, stretch tall, jump 500 up, then come down while the scale returns to 1.
    // Join runs the last two moves together, so the whole takes 5 x 0.15 = 0.75 s.
    _fallSequence.Append(TweenLocalPosition(*_positionChest, finish, 0.15f))
        .Append(TweenScale(*_positionChest, _vectorX, 0.15f))
        .Append(TweenScale(*_positionChest, _vectorY, 0.15f))
        .Append(TweenLocalPosition(*_positionChest, finish + Vec3(0, 500, 0), 0.15f))
        .Append(TweenScale(*_positionChest, Vec3(1, 1, 1), 0.15f))
        .Join(TweenLocalPosition(*_positionChest, finish, 0.15f))
        .AppendCallback([this] {
            // This is the one place that allows the opening, so the chest cannot open in mid-air.
            _clickState = ClickState::WaiteOpen;
            KillTweens(*_rotationChest);
            // Both nudges wait 2 s after the landing, about 3.75 s from the start. They are seen
            // where _timeAutoOpen is longer than that; otherwise PlayOpenChest kills them while
            // they wait.
            TweenPunchRotation(*_rotationChest, _vectorY * 10.0f, 0.6f, 20, 1)
                .SetDelay(2)
                .SetEase(Ease::InOutCubic)
                .SetUnscaled()
                .AddTo(_disposable);
            TweenPunchScale(*_positionChest, Vec3(0.1f), 0.6f, 1, 1)
                .SetDelay(2)
                .SetEase(Ease::InOutCubic)
                .SetUnscaled()
                .AddTo(_disposable);
        });
    _fallSequence.AddTo(_disposable);
}

// Lets the opening through just from WaiteOpen and then goes back to Null, so another call for the
// same chest does nothing.
void ChestWindow::TryAutoOpen() {
    if (_clickState != ClickState::WaiteOpen) {
        return;
    }
    PlayOpenChest();
    _clickState = ClickState::Null;
}

void ChestWindow::PlayOpenChest() {
    // The waiting or running nudges drive the same rotation and scale as the tweens below and
    // would fight them.
    KillTweens(*_rotationChest);
    KillTweens(*_positionChest);
    KillTweens(*_tapText);
    TweenAlpha(_tapText, 0, 0.3f).SetUnscaled().AddTo(_disposable);
    TweenScale(*_positionChest, 1.5f, 1).SetEase(Ease::InOutCubic).SetUnscaled().AddTo(_disposable);
    TweenPunchRotation(*_rotationChest, _vectorY * 10.0f, 1, 20, 1)
        .SetEase(Ease::InOutCubic)
        .SetUnscaled()
        .AddTo(_disposable);
    // The delay equals the 1 s of the swell and the shake, so the picture changes at their peak.
    // Change the three together.
    DelayedCallUnscaled(this, 1, [this] { FinishOpen(); }).AddTo(_disposable);
}

void ChestWindow::FinishOpen() {
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenChest);
    _chestImage->SetSprite(_chestPayload.LootBoxConfig->Parts.Get<parts::ChestIconOpen>());
    // The flash starts at full strength in the same step as the picture swap and fades over 0.3 s,
    // which softens the change.
    _alphaImage->SetAlpha(1);
    TweenAlpha(_alphaImage, 0, 0.3f).SetEase(Ease::InOutCubic).SetUnscaled().AddTo(_disposable);
    // The shake ends at about this moment. It is killed before the rotation is set, so that a last
    // step cannot tilt the open chest.
    KillTweens(*_rotationChest);
    _rotationChest->SetLocalRotation(Quat(1, 0, 0, 0));
    TweenAlpha(_currencyBlockCanvasGroup, 1, 0.3f).SetEase(Ease::InOutCubic).SetUnscaled().AddTo(_disposable);
    TweenAlpha(_rewardsPanelCanvasGroup, 1, 0.3f).SetEase(Ease::InOutCubic).SetUnscaled().AddTo(_disposable);
    // Must come before StartAnimView: with _countRewards still 0 the reveal would end at its first
    // call.
    InitRewards(_chestPayload.Rewards);
    AnimHead();
    StartAnimView();
    KillTweens(*_tapText);
    TweenSequence(this)
        .Append(TweenAlpha(_tapText, 1, 0.3f).SetEase(_ease))
        .AppendCallback([this] {
            // Started from the callback, once the fade-in is over, so the blink swings between 1
            // and 0.25 rather than from a half-faded value.
            TweenAlpha(_tapText, 0.25f, 1)
                .SetEase(_ease)
                .SetLoops(Tween::Endless, LoopType::Yoyo)
                .SetUnscaled()
                .AddTo(_disposable);
        })
        .SetUnscaled()
        .AddTo(_disposable);
    // The close button may be up already from the delayed call in Initialize; this brings it up at
    // the latest with the rewards, however long _delayTakeReward is.
    ActiveClose();
    // The open chest holds its size for 0.3 s, shrinks back for 0.3 s, and the button follows 0.5
    // s later: about 1.1 s after the opening.
    DelayedCallUnscaled(this, 0.3f, [this] {
        TweenScale(*_positionChest, 1, 0.3f).SetEase(Ease::InOutCubic).SetUnscaled().AddTo(_disposable);
        TweenLocalRotation(*_rotationChest, Vec3(1, 1, 1), 0.3f)
            .SetEase(Ease::InOutCubic)
            .SetUnscaled()
            .AddTo(_disposable);
        TweenLocalPosition(*_positionChest, _finishPoint->LocalPosition(), 0.3f)
            .SetUnscaled()
            .OnComplete([this] { DelayedCallUnscaled(this, 0.5f, [this] { SetupOpenButton(); }).AddTo(_disposable); })
            .AddTo(_disposable);
    }).AddTo(_disposable);
}

// Refreshes the whole button, so it serves both the timers and a change of keys. The box must name
// a currency, as its icon is read here without a test.
void ChestWindow::SetupOpenButton() {
    const CurrencyConfig* key = _chestPayload.LootBoxConfig->CurrencyConfig;
    _keyIconImage->SetSprite(key->Config.Get<parts::MainIcon>());
    _valueKeyText->SetText(Format("{0}", _chestPayload.Count));
    // With a Count of 0 or no OnReopen there is nothing to open again, and the button stays
    // hidden.
    _openButton->GetObject().SetActive(_chestPayload.Count > 0 && _chestPayload.OnReopen != nullptr);
    _openText->SetText(Translate(OpenForTerm));
    _openButton->SetInteractable(true);
    // The look is measured against the full Count: with 9 keys and a Count of 10 it gets false.
    _openChangeUIButton->ChangeActivity(_walletManager->IsEnoughCurrency(key, _chestPayload.Count));
    UIHelper::FixLayoutGroups(GetObject());
}

void ChestWindow::OnOpenClick() {
    const CurrencyConfig* key = _chestPayload.LootBoxConfig->CurrencyConfig;
    if (!_chestPayload.OnReopen || !_walletManager->IsEnoughCurrency(key, 1)) {
        return;
    }
    // The opener opens nothing while a chest is open: this one closes first, and its close completes its grant.
    const std::function<void()> reopen = _chestPayload.OnReopen;
    // The callback was copied to a local above, so it outlives whatever the close does to this
    // window's payload.
    _windowManager->CloseImmediate<ChestWindow>();
    reopen();
}

void ChestWindow::OnDispose() {
    RewardWindow::OnDispose();
    // Initialize clears the flag, so each opening completes its grant once, even if dispose runs
    // twice.
    if (std::exchange(_isPresented, true)) {
        return;
    }
    // Passes the merged clones, the same list the cells showed, not the opener's own.
    _rewardManager->AfterCloseWindow(_chestPayload.Rewards, _settingsTakeReward);
    if (auto* openHero = _windowManager->TryGetWindow<OpenHeroWindow>()) {
        openHero->RepeatHeroAnim();
    }
    // Taken out of the payload before the call, so a dispose caused by the callback itself finds
    // nothing to call.
    if (auto onClose = std::exchange(_chestPayload.OnClose, nullptr)) {
        onClose();
    }
}

}  // namespace cr
