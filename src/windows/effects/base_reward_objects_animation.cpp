/*
 * Animates a reward flying to an end point, either as a burst of icons or as one growing icon with
 * a text. Init stores the value and target and arms the run, so it must come before StartShowing;
 * PlayAnim does nothing unless armed. Both ways end in CheckFinish, which disarms and hides the
 * object.
 */
#include "windows/effects/base_reward_objects_animation.h"

#include "engine/canvas/graphics/label.h"
#include "engine/frame/engine.h"
#include "engine/tween/canvas_tweens.h"
#include "meta/rewards/i_reward.h"
#include "ui/effects/reward_anim_point.h"

namespace cr {

DESCRIBE(BaseRewardObjectsAnimation) {
    FIELD(_startMoveTime);
    FIELD(_moveTime);
    FIELD(_textColor);
}

void BaseRewardObjectsAnimation::Init(std::shared_ptr<IReward> reward, Vec3 finish, Transform* start) {
    GetObject().SetActive(true);
    _reward = std::move(reward);
    // No reward or a zero value hides the object and leaves the target and position untouched.
    if (!_reward || _reward->GetValue() == 0) {
        GetObject().SetActive(false);
        return;
    }
    _value = _reward->GetValue();
    _isActive = true;
    // Only x and y are kept; the flights end at z 0.
    _endPoint = {finish.x, finish.y};
    if (start) {
        GetTransform().SetPosition(start->Position());
    } else {
        GetTransform().SetLocalPosition(Vec3(0));
    }
}

void BaseRewardObjectsAnimation::StartShowing() {
    SetTypeAnimation();
    PlayAnim();
    AfterPlayAnim();
}

void BaseRewardObjectsAnimation::PlayAnim() {
    if (!_isActive) {
        return;
    }
    // Tweens left from an earlier run go before the counter is reset, else their landings would
    // count towards this one.
    KillTweens(this);
    _arrived = 0;
    if (_typeAnimation == TypeAnimation::Scale) {
        PlayScale();
    } else {
        PlayExplosion();
    }
}

// Tests nothing itself: Arrive or the end of the scale sequence decides when to call it.
void BaseRewardObjectsAnimation::CheckFinish() {
    _isActive = false;
    GetObject().SetActive(false);
}

void BaseRewardObjectsAnimation::PlayExplosion() {
    const auto& slots = RewardObjects();
    const Vec3 around = GetTransform().Parent() ? GetTransform().Parent()->LocalPosition() : Vec3(0);
    const Vec3 end{_endPoint, 0};
    _flying = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        RewardAnimPoint& slot = *slots[i];
        // A fraction still gets an icon: a value of 2.5 lets slots 0, 1 and 2 fly, and 0.5 lets
        // slot 0 fly. The number of slots caps the count.
        if (static_cast<double>(i) >= _value) {
            slot.GetObject().SetActive(false);
            continue;
        }
        ++_flying;
        PrepareSlot(slot);
        const float delay = static_cast<float>(i) * 0.1f;
        const Vec3 burst{GameRandom().Range(-250.0f, 250.0f) + around.x, GameRandom().Range(-250.0f, 250.0f) + around.y,
                         0};
        const float angle = GameRandom().Range(0.0f, 360.0f);
        // Spin, flight and shrinking end together. With a start time of 0.5, a move time of 1 and
        // slot 2 (delay 0.2), the flight runs from 0.7 to 1.7, the shrinking from 1.4 to 1.7, and
        // the spin lasts 1.7 seconds.
        TweenLocalRotation(slot, Vec3(0, 0, angle), _startMoveTime + _moveTime + delay).OwnedBy(this);
        // The burst uses local positions, while the flight after it uses the world position of the
        // target.
        TweenLocalPosition(slot, burst, _startMoveTime)
            .SetEase(Ease::OutSine)
            .OwnedBy(this)
            .OnComplete([this, slot = Handle(slot), end, delay] {
                TweenPosition(*slot, end, _moveTime)
                    .SetEase(Ease::InSine)
                    .SetDelay(delay)
                    .OwnedBy(this)
                    .OnComplete([this] { Arrive(); });
                TweenScale(*slot, 0.0f, 0.3f * _moveTime)
                    .SetEase(Ease::InSine)
                    .SetDelay(0.7f * _moveTime + delay)
                    .OwnedBy(this);
            });
    }
}

void BaseRewardObjectsAnimation::PlayScale() {
    const auto& slots = RewardObjects();
    // One icon stands for the whole value, so the others are hidden; at least one slot must exist.
    for (size_t i = 1; i < slots.size(); ++i) {
        slots[i]->GetObject().SetActive(false);
    }
    RewardAnimPoint& slot = *slots.front();
    PrepareSlot(slot);
    const Vec3 end{_endPoint, 0};
    TweenSequence sequence(this);
    sequence.Append(TweenScale(slot, 2.0f, _startMoveTime).SetEase(Ease::OutSine));
    if (Label* text = slot.ValueText.Get()) {
        // Runs as a step of the sequence, so the text is made transparent and lowered only once
        // the icon has grown. Its rise, colouring and fading then take 0.9 seconds before the
        // flight.
        sequence.AppendCallback([text = Handle(*text)] {
            text->SetColor({1, 1, 1, 0});
            Vec3 local = text->GetTransform().LocalPosition();
            local.y = -100;
            text->GetTransform().SetLocalPosition(local);
        });
        sequence.Append(TweenLocalPositionY(*text, 100, 0.3f));
        sequence.Join(TweenAlpha(Handle<Graphic>(text), 1, 0.3f));
        sequence.Append(TweenColor(Handle<Graphic>(text), _textColor, 0.3f));
        sequence.Append(TweenAlpha(Handle<Graphic>(text), 0, 0.3f));
    }
    sequence.AppendCallback([slot = Handle(slot)] { slot->ChangeActiveTrain(true); });
    sequence.Append(TweenPosition(slot, end, _moveTime).SetEase(Ease::InSine));
    sequence.Join(TweenScale(slot, 0.2f, _moveTime).SetEase(Ease::InSine));
    sequence.AppendCallback([this] { CheckFinish(); });
}

// Called once per landed icon. With a value of 2.5 three icons fly, and the third landing ends the
// run.
void BaseRewardObjectsAnimation::Arrive() {
    // Every icon that set off has to land, also for a value below one.
    if (++_arrived >= _flying) {
        CheckFinish();
    }
}

}  // namespace cr
