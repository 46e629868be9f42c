/*
 * Merges the granted rewards, binds them to the cells and reveals them one by one under an
 * animated header. The two counters tie the steps together: InitRewards sets how many cells are
 * filled, and StartAnimView walks _countAnim up to that number, calling itself by timer. Derived
 * windows reuse these steps but must reset _countAnim themselves. The close button is hidden at
 * first and comes back by timer; disposing the window calls the opener.
 */
#include "windows/rewards/reward_window.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "meta/rewards/i_reward.h"
#include "ui/elements/ui_element.h"
#include "ui/widgets/ui_helper.h"
#include "windows/rewards/reward_item_view.h"

namespace cr {

DESCRIBE(RewardWindow::RewardArt) {
    FIELD(StateReward);
    FIELD(TopGradient);
    FIELD(HeadLight);
    FIELD(HeadBack);
    FIELD(TextColor);
    FIELD(ColorGradient);
    FIELD(MaterialText);
    FIELD(LocalizeName);
}

DESCRIBE(RewardWindow) {
    FIELD(_rewardItemViews);
    FIELD(_closeButton);
    FIELD(_rewardArts);
    FIELD(_topGradientImage).Optional();
    FIELD(_headBackImage);
    FIELD(_headText);
    FIELD(_headLightImage);
    FIELD(_headTransform);
    FIELD(_delayStart);
    FIELD(_deltaScale);
    FIELD(_delayAnimItems);
    FIELD(_alphaLightHead);
    FIELD(_speedAnim);
    FIELD(_ease);
    FIELD(_delayTakeReward);
}

void RewardWindow::InitializeUntyped(const std::any& payload) {
    const auto* typed = std::any_cast<Payload>(&payload);
    Require(typed != nullptr, "The reward window takes a RewardWindow::Payload");
    Initialize(*typed);
}

void RewardWindow::Initialize(const Payload& payload) {
    _countAnim = 0;
    _payload = payload;
    // The copied list is replaced by merged clones, so the cells and the opener do not share
    // reward objects.
    _payload.Rewards = MergeRewards(payload.Rewards);
    InitRewards(_payload.Rewards);
    HideClose();
    ActiveCloseWithDelay();
    AnimHead();
    StartAnimView();
    ViewChangeArt(_payload.StateReward);
}

std::vector<std::shared_ptr<IReward>> RewardWindow::MergeRewards(
    const std::vector<std::shared_ptr<IReward>>& rewards) const {
    std::vector<std::shared_ptr<IReward>> merged;
    for (const auto& reward : rewards) {
        // Null entries are dropped here, so they take up no cell.
        if (!reward) {
            continue;
        }
        bool isMerged = false;
        for (const auto& entry : merged) {
            if (entry->SameAs(reward.get())) {
                // The search stops at the first like entry. Rewards of 50 and 30 of one kind
                // become one of 80; if Merge refuses, the reward gets an entry of its own below.
                isMerged = entry->Merge(reward.get());
                break;
            }
        }
        if (!isMerged) {
            merged.push_back(reward->Clone());
        }
    }
    return merged;
}

void RewardWindow::InitRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    _countRewards = 0;
    for (const Handle<RewardItemView>& view : _rewardItemViews) {
        // Every cell is reset, not just those to be filled, so a shorter list leaves no old
        // rewards showing.
        view->OnStartSettings();
    }
    for (const auto& reward : rewards) {
        if (_countRewards >= static_cast<int>(_rewardItemViews.size())) {
            break;
        }
        _rewardItemViews[_countRewards]->Init(reward);
        ++_countRewards;
    }
}

void RewardWindow::StartAnimView() {
    // The second test guards windows that set _countRewards by hand, without the limit InitRewards
    // applies. The layout is fixed once the last cell is active: with three rewards and the
    // default delay, cells appear at 0, 0.25 and 0.5 s and the layout follows at 0.75 s.
    if (_countAnim >= _countRewards || _countAnim >= static_cast<int>(_rewardItemViews.size())) {
        UIHelper::FixLayoutGroups(GetObject());
        return;
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().TakeRewardOnWindow);
    _rewardItemViews[_countAnim]->OnActiveAnim();
    ++_countAnim;
    DelayedCallUnscaled(this, _delayAnimItems, [this] { StartAnimView(); }).AddTo(_disposable);
}

void RewardWindow::AnimHead() {
    // White with zero alpha: the light stays unseen until the title has popped.
    _headLightImage->SetColor(Color(1, 1, 1, 0));
    _headTransform->SetLocalScale(Vec3(0, 0, 1));
    // With the defaults the title waits 0.1 s, grows to 1.15 in 0.2 s and returns to 1 in 0.2 s,
    // while the light swings between 1 and 0.5, 0.4 s each way.
    TweenScale(*_headTransform, Vec3(_deltaScale, _deltaScale, 1), _speedAnim)
        .SetDelay(_delayStart)
        .SetEase(_ease)
        .SetUnscaled()
        .OnComplete([this] {
            TweenScale(*_headTransform, Vec3(1, 1, 1), _speedAnim).SetEase(_ease).SetUnscaled().AddTo(_disposable);
            _headLightImage->SetAlpha(1);
            TweenAlpha(_headLightImage, _alphaLightHead, 2 * _speedAnim)
                .SetLoops(Tween::Endless, LoopType::Yoyo)
                .SetUnscaled()
                .AddTo(_disposable);
        })
        .AddTo(_disposable);
}

void RewardWindow::ViewChangeArt(StateReward state) {
    // The first art with this state wins. If none has it, the header stays as it was.
    for (const RewardArt& art : _rewardArts) {
        if (art.StateReward != state) {
            continue;
        }
        if (_topGradientImage) {
            _topGradientImage->SetSprite(art.TopGradient);
        }
        _headBackImage->SetSprite(art.HeadBack);
        _headLightImage->SetSprite(art.HeadLight);
        _headText->SetText(art.LocalizeName.ToString());
        _headText->SetColor(art.TextColor);
        _headText->SetGradient(art.ColorGradient);
        // Without a material of its own the art leaves the title with the one it has.
        if (art.MaterialText) {
            _headText->SetMaterial(art.MaterialText);
        }
        return;
    }
}

void RewardWindow::ActiveCloseWithDelay() {
    DelayedCallUnscaled(this, _delayTakeReward, [this] { ActiveClose(); }).AddTo(_disposable);
}

void RewardWindow::ActiveClose() {
    (void)_closeButton->Show();
    _closeButton->SetInteractable(true);
}

void RewardWindow::HideClose() {
    // Also undoes the ActiveClose of an earlier opening, so a reused window cannot be closed by
    // this button until ActiveClose runs again.
    _closeButton->SetInteractable(false);
    _closeButton->HideImmediate();
}

// Windows that keep their callback elsewhere, as ChestWindow does, have nothing here and must call
// their own.
void RewardWindow::OnDispose() {
    // Taken first, so that a second dispose of the same opening calls nothing.
    if (auto onClose = std::exchange(_payload.OnClose, nullptr)) {
        onClose();
    }
}

}  // namespace cr
