/*
 * Follows one touch at a time from its start to its end, and plays a pooled effect at the end
 * point if the touch stayed close to where it began.
 */
#include "ui/buttons/click_effect_controller.h"

#include "engine/input/input.h"
#include "engine/render/particle_system.h"

namespace cr {

DESCRIBE(ClickEffectController) {
    FIELD(clickTemplate);
    FIELD(swypeDeathZone);
}

ParticleSystem& ClickEffectController::TakeEffect() {
    // Empty handles go first, because the loop below dereferences every entry.
    std::erase(_poolEffects, nullptr);
    for (const Handle<ParticleSystem>& effect : _poolEffects) {
        if (effect->IsStopped()) {
            return *effect;
        }
    }
    // The pool grows only when every effect in it is still playing.
    ParticleSystem& effect = Instantiate(*clickTemplate, &GetTransform());
    _poolEffects.emplace_back(effect);
    return effect;
}

void ClickEffectController::OnFrame() {
    for (const Touch& touch : System<Input>().Touches()) {
        // While one finger is followed, others that come down are ignored.
        if (touch.Phase == TouchPhase::Began && !_touchId) {
            _touchId = touch.Id;
            _startClickPos = touch.Position;
        } else if (touch.Id == _touchId && touch.IsOver()) {
            _touchId.reset();
            // With a share of 0.1 and a screen height of 2000, a touch may end up to 200 from its
            // start and still spark.
            const float deathZone = swypeDeathZone * static_cast<float>(Engine::Current().Screen().Height);
            // A touch that is over in another way than Ended frees the id but sparks nothing.
            if (touch.Phase == TouchPhase::Ended && glm::distance(touch.Position, _startClickPos) <= deathZone) {
                ParticleSystem& effect = TakeEffect();
                effect.GetTransform().SetPosition(Vec3(touch.Position, 0));
                effect.Play();
            }
        }
    }
}

}  // namespace cr
