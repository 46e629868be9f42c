#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace cr {

// Presses a button in under the finger and lets it spring back.
class PulseButtonAnimation : public Component, public IPressHandler {
    REFLECTED(PulseButtonAnimation, Component)

public:
    void AnimDown();
    void AnimUp();
    // Off, presses no longer move it.
    void ChangeActive(bool isActive) { _isActive = isActive; }
    // What moves: its own transform unless the template names another.
    Transform& Pulsed() const { return *pulsed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Handle<Transform> pulsed;
    float pulseScale = 0.9f;
    float _pulseTime = 0.5f;
    Ease _ease = Ease::OutExpo;
    bool _isActive = true;
};

}  // namespace cr
