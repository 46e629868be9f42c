#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class IReward;
class RewardAnimPoint;

// One fly of a reward's icons from a start point to the HUD: several icons burst out and fly one after another, or a
// single icon grows, shows its amount and flies. The instance is playing from Init until CheckFinish, and is then
// hidden and free for the next reward.
class BaseRewardObjectsAnimation : public Component {
    REFLECTED(BaseRewardObjectsAnimation, Component)

public:
    enum class TypeAnimation { Null, Explosion, Scale };

    bool IsActive() const { return _isActive; }

    // The icon slots of the template.
    virtual const std::vector<Handle<RewardAnimPoint>>& RewardObjects() const = 0;
    // Takes the reward and where its icons go. A reward of 0 shows nothing. Without a start the effect stays where its
    // layer put it.
    virtual void Init(std::shared_ptr<IReward> reward, Vec3 finish, Transform* start);
    void StartShowing();
    virtual void AfterPlayAnim() {}
    virtual void SetTypeAnimation() = 0;
    virtual void PlayAnim();
    // Hides the instance and frees it.
    virtual void CheckFinish();

protected:
    // Readies one icon for its flight.
    virtual void PrepareSlot(RewardAnimPoint& slot) = 0;

    float _startMoveTime = 0.5f;  // the burst
    float _moveTime = 5;          // the flight
    Color _textColor{1, 1, 1, 1};
    double _value = 0;  // how many icons fly
    bool _isActive = false;
    TypeAnimation _typeAnimation = TypeAnimation::Explosion;
    Vec2 _endPoint{0};
    std::shared_ptr<IReward> _reward;

private:
    void PlayExplosion();
    void PlayScale();
    void Arrive();

    int _flying = 0;
    int _arrived = 0;
};

}  // namespace cr
