/*
 * Plays a number's whole life from one Init call: a quick pop-in, then a slower rise with a fade,
 * then the object's destruction. The first stage's alpha tween starts the second stage, while the
 * destruction runs on a timer of its own.
 */
#include "ui/effects/profit_numbers.h"

#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/widgets/ui_helper.h"

namespace cr {

DESCRIBE(ProfitNumbers) {
    FIELD(_animTransform);
    FIELD(_text);
    FIELD(_currencyImage);
    FIELD(_canvasGroup);
    FIELD(_speedZero);
    FIELD(_speedOne);
    FIELD(_moveDistance);
    FIELD(_ease);
}

void ProfitNumbers::Init(double profit, const Sprite* icon) {
    _currencyImage->SetSprite(icon);
    KillTweens(*_animTransform);
    KillTweens(*_canvasGroup);
    _text->SetText(CurrencyFormatter::ToShortCurrency(profit));
    // With the defaults this is 0.1 + 2 * 1 = 2.1 seconds. The fade ends then too: 0.1 for the
    // first stage, 0.5 of delay and 1.5 of fading. Changing _speedOne moves the two apart.
    DelayedCall(this, _speedZero + 2 * _speedOne, [this] { cr::Destroy(&GetObject()); });
    PlayFirstStage();
    UIHelper::FixLayoutGroups(GetObject());
}

void ProfitNumbers::OnDestroyed() {
    // The part may already be gone when the object is torn down.
    if (_animTransform) {
        KillTweens(*_animTransform);
    }
}

void ProfitNumbers::PlayFirstStage() {
    _canvasGroup->SetAlpha(0);
    _animTransform->SetLocalScale(Vec3(0));
    const float rise = _animTransform->LocalPosition().y + _moveDistance;
    TweenLocalPositionY(*_animTransform, rise, _speedZero).SetEase(_ease);
    TweenScale(*_animTransform, 1.0f, _speedZero).SetEase(_ease);
    TweenAlpha(_canvasGroup, 1, _speedZero).SetEase(_ease).OnComplete([this] { PlaySecondStage(); });
}

void ProfitNumbers::PlaySecondStage() {
    // Measured from where the first stage left the part, so the default distance of 100 lifts it
    // by 200 in all.
    const float rise = _animTransform->LocalPosition().y + _moveDistance;
    TweenLocalPositionY(*_animTransform, rise, _speedOne).SetEase(_ease);
    TweenAlpha(_canvasGroup, 0, 1.5f * _speedOne).SetEase(_ease).SetDelay(0.5f);
}

}  // namespace cr
