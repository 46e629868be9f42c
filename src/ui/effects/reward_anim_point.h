#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace cr {

class Image;
class Label;
class ParticleSystem;
class Sprite;

// One icon of a reward's fly: the icon, its glow, the "+" amount and a trail of stars.
class RewardAnimPoint : public Component {
    REFLECTED(RewardAnimPoint, Component)

public:
    Handle<Label> ValueText;

    void SetIcon(const Sprite* sprite);
    void SetGlow(Color color);
    // "+" and the amount in the short number form.
    void SetValue(double value);
    // Plays or stops the trail.
    void ChangeActiveTrain(bool isActive);

private:
    Handle<Image> _icon;
    Handle<Image> _glow;
    Handle<ParticleSystem> _trainStars;
};

}  // namespace cr
