#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class BaseAnimationBehaviourPopup;
class RectTransform;

// Plays a window's open and close animation, on the window's root. It holds one sequence at a time: a new animation
// kills the one still playing, whose task then ends without its callbacks.
class AnimationPopupController final : public Component, public IDisposable {
    REFLECTED(AnimationPopupController, Component)

public:
    // Once, when the window is made. Without a behaviour, opening and closing end at once and change nothing.
    void Initialize(Handle<RectTransform> window, std::shared_ptr<BaseAnimationBehaviourPopup> behaviour);

    // The tasks end when the animation has ended or has been killed; the callback runs only at its end.
    Task<> Show(std::function<void()> callback = {});
    Task<> Close(std::function<void()> callback = {});
    // Stops the animation where it stands.
    void Dispose() override { ClearSequence(); }

private:
    Task<> Play(bool isShow, std::function<void()> callback);
    void ClearSequence();

    std::shared_ptr<BaseAnimationBehaviourPopup> _baseAnimationBehaviourPopup;
    TweenSequence _sequence;
};

}  // namespace cr
