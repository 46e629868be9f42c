#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class ParticleSystem;

// Sparks where the player taps, over everything. A touch that travels farther than a share of the screen's height
// is a swipe and sparks nothing. Effects are pooled under the controller.
class ClickEffectController : public Component {
    REFLECTED(ClickEffectController, Component)

public:
    // One that has finished playing, or a new one.
    ParticleSystem& TakeEffect();

private:
    void OnFrame() override;

    Handle<ParticleSystem> clickTemplate;
    float swypeDeathZone = 0.1f;  // of the screen's height
    std::vector<Handle<ParticleSystem>> _poolEffects;
    std::optional<int64_t> _touchId;
    Vec2 _startClickPos{0};
};

}  // namespace cr
