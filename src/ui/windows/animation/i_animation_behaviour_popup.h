#pragma once

#include "engine/core/handle.h"

namespace cr {

class CanvasGroup;
class RectTransform;
class TweenSequence;

// One way for a window to come and go. It adds its tweens to a sequence that the window's controller plays.
class IAnimationBehaviourPopup {
public:
    virtual ~IAnimationBehaviourPopup() = default;

    // Takes the window's panel and root group and puts the window into the pose from which it opens.
    virtual void Initialize(Handle<RectTransform> window, Handle<CanvasGroup> canvasGroup) = 0;
    virtual void Show(const TweenSequence& sequence) = 0;
    virtual void Close(const TweenSequence& sequence) = 0;
};

}  // namespace cr
