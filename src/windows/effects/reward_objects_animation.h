#pragma once

#include "windows/effects/base_reward_objects_animation.h"

namespace cr {

class Canvas;
class Sprite;

// The fly of the game's rewards: each icon shows the reward's main icon over a white glow.
class RewardObjectsAnimation : public BaseRewardObjectsAnimation {
    REFLECTED(RewardObjectsAnimation, BaseRewardObjectsAnimation)

public:
    const std::vector<Handle<RewardAnimPoint>>& RewardObjects() const override { return _rewardObjectsImages; }
    void Init(std::shared_ptr<IReward> reward, Vec3 finish, Transform* start) override;
    // One icon grows and shows its amount; more burst out.
    void SetTypeAnimation() override;

private:
    void PrepareSlot(RewardAnimPoint& slot) override;

    Color _softColorGlow{1, 1, 1, 1};
    Color _hardColorGlow{1, 1, 1, 1};
    std::vector<Handle<RewardAnimPoint>> _rewardObjectsImages;
    const Sprite* _rewardIcon = nullptr;
    Color _colorGlow{1, 1, 1, 1};
    Handle<Canvas> _canvas;
};

}  // namespace cr
