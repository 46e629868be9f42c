#pragma once

#include "engine/scene/component.h"

namespace cr {

// Fades a subtree, or takes it out of play. Alpha never affects hits.
class CanvasGroup final : public Component {
    REFLECTED(CanvasGroup, Component)

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    // Off, the controls below still take pointers but do nothing, and look the same.
    bool Interactable = true;
    // Off, pointers pass through the subtree.
    bool BlocksRaycasts = true;

    // The effect of all enabled groups on and above an object.
    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect EffectOn(const SceneObject& object);

private:
    float _alpha = 1;
};

}  // namespace cr
