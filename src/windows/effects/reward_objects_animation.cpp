/*
 * Supplies what the base animation leaves open: how many icons fly, whether they burst or grow,
 * and how a slot is reset before its flight. Init has to run before the slots are readied, since
 * PrepareSlot hands them the icon and glow chosen there.
 */
#include "windows/effects/reward_objects_animation.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "meta/rewards/i_reward.h"
#include "ui/effects/reward_anim_point.h"

namespace cr {

DESCRIBE(RewardObjectsAnimation) {
    FIELD(_softColorGlow);
    FIELD(_hardColorGlow);
    FIELD(_rewardObjectsImages);
}

void RewardObjectsAnimation::Init(std::shared_ptr<IReward> reward, Vec3 finish, Transform* start) {
    Base::Init(std::move(reward), finish, start);
    if (!_isActive) {
        return;
    }
    if (!_canvas) {
        _canvas = GetComponentInParent<Canvas>();
    }
    // No more icons fly than there are slots: a value of 50 with 8 slots becomes 8.
    _value = std::min(_value, static_cast<double>(_rewardObjectsImages.size()));
    const auto* icon = _reward->GetConfig().TryGet<parts::MainIcon>();
    _rewardIcon = icon ? icon->Value : nullptr;
    _colorGlow = {1, 1, 1, 1};
}

void RewardObjectsAnimation::SetTypeAnimation() {
    _typeAnimation = _value == 1 ? TypeAnimation::Scale : TypeAnimation::Explosion;
}

// A reused slot still carries the pose of its last flight, so everything is reset before it is
// activated.
void RewardObjectsAnimation::PrepareSlot(RewardAnimPoint& slot) {
    Transform& transform = slot.GetTransform();
    transform.SetLocalScale(Vec3(1));
    if (slot.ValueText) {
        slot.ValueText->SetAlpha(0);
    }
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
    slot.SetIcon(_rewardIcon);
    slot.SetGlow(_colorGlow);
    slot.SetValue(_value);
    slot.ChangeActiveTrain(false);
    slot.GetObject().SetActive(true);
}

}  // namespace cr
