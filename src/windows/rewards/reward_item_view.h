#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class IReward;
class Image;
class Label;

// One reward cell: its icon on its plate and its amount. Revealed, it pops up past its size, flashes and settles
// under a turning glow.
class RewardItemView : public Component {
    REFLECTED(RewardItemView, Component)

public:
    const std::shared_ptr<IReward>& Reward() const { return _reward; }

    void Init(std::shared_ptr<IReward> reward);
    // Hidden and shrunk to nothing, ready to be revealed.
    void OnStartSettings();
    void OnViewReward();
    void OnActiveAnim();

private:
    void OnDestroyed() override { _sequence.Kill(); }

    Handle<Label> _valueText;
    Handle<Image> _backImage;
    Handle<Image> _iconImage;
    Handle<Image> _glowImage;
    Handle<Image> _topLayer;
    Ease _ease = Ease::OutBack;
    float _defaultScale = 1;
    float _speedAnim = 0.2f;
    float _alphaGlow = 0.9f;
    float _alphaTop = 0.8f;
    float _deltaSize = 1.2f;
    Vec3 _glowRotation{0, 0, -20};  // each turn of 2 x _speedAnim, on and on

    TweenSequence _sequence;
    Tween _glowTurn;
    std::shared_ptr<IReward> _reward;
};

}  // namespace cr
