/*
 * Drives one reward cell through reset, fill and reveal. Init hides the cell and fills it;
 * OnActiveAnim, called later by the owner, shows it and plays the pop. Owners may also reset and
 * reveal a cell without Init, and it then keeps the content it has.
 */
#include "windows/rewards/reward_item_view.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(RewardItemView) {
    FIELD(_valueText);
    FIELD(_backImage).Optional();
    FIELD(_iconImage);
    FIELD(_glowImage);
    FIELD(_topLayer);
    FIELD(_ease);
    FIELD(_defaultScale);
    FIELD(_speedAnim);
    FIELD(_alphaGlow);
    FIELD(_alphaTop);
    FIELD(_deltaSize);
    FIELD(_glowRotation);
}

void RewardItemView::Init(std::shared_ptr<IReward> reward) {
    OnStartSettings();
    _reward = std::move(reward);
    OnViewReward();
}

void RewardItemView::OnStartSettings() {
    // Stopped before the values are reset, or a pop still running would scale the cell up again
    // and the endless turn would go on.
    _sequence.Kill();
    _glowTurn.Kill();
    GetTransform().SetLocalScale(Vec3(0, 0, 1));
    _glowImage->SetAlpha(0);
    _topLayer->SetAlpha(0);
    GetObject().SetActive(false);
}

void RewardItemView::OnViewReward() {
    if (!_reward) {
        return;
    }
    _valueText->SetText(CurrencyFormatter::ToShortCurrency(_reward->GetValue()));
    const CompositeConfig& config = _reward->GetConfig();
    // The plate is optional in the template, so both the config part and the image are tested.
    if (const auto* back = config.TryGet<parts::RewardBackIcon>(); back && _backImage) {
        _backImage->SetSprite(back->Value);
    }
    if (const auto* icon = config.TryGet<parts::MainIcon>()) {
        _iconImage->SetSprite(icon->Value);
    }
}

void RewardItemView::OnActiveAnim() {
    GetObject().SetActive(true);
    // With the defaults the cell grows to 1.2 in 0.2 s, then settles to 1 in another 0.2 s.
    const Vec3 firstScale(_deltaSize * _defaultScale, _deltaSize * _defaultScale, 1);
    const Vec3 secondScale(_defaultScale, _defaultScale, 1);
    _sequence = TweenSequence(this);
    _sequence.SetUnscaled();
    _sequence.Append(TweenScale(*this, firstScale, _speedAnim).SetEase(_ease));
    // Runs at the peak of the pop: the glow drops from 0.9 to 0.35 and stays there, while the top
    // layer fades from 0.8 to nothing.
    _sequence.AppendCallback([this] {
        _glowImage->SetAlpha(_alphaGlow);
        TweenAlpha(_glowImage, 0.35f, _speedAnim * 2).SetUnscaled().OwnedBy(this);
        _topLayer->SetAlpha(_alphaTop);
        TweenAlpha(_topLayer, 0, _speedAnim).SetUnscaled().OwnedBy(this);
        // Incremental loops add up: each 0.4 s adds another -20 to the angle, so the glow turns on
        // without jumping back.
        _glowTurn = TweenLocalRotation(*_glowImage, _glowRotation, 2 * _speedAnim)
                        .SetRelative()
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::Endless, LoopType::Incremental)
                        .SetUnscaled()
                        .OwnedBy(this);
    });
    _sequence.Append(TweenScale(*this, secondScale, _speedAnim).SetEase(_ease));
}

}  // namespace cr
