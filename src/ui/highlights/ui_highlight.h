#pragma once

#include <functional>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace cr {

class CanvasGroup;
class Image;
class NormalizedPulseAnimation;

// A pulsing glow in the shape of an image, kept over it every frame: the hint to press a button. It is clear and
// lets touches through whenever it is not playing, since a pool keeps it in the scene.
class UIHighlight : public Component {
    REFLECTED(UIHighlight, Component)

public:
    // The image under the glow; empty while it rests, or once the image has gone.
    Handle<Image> Target;
    // Its owner ties to it what ends the highlight, such as a click of the target.
    CompositeDisposable Disposable;

    // The callback follows the last pulse, before the highlight stops.
    void Play(Image& target, std::function<void()> endCallback);
    void Stop();

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void Place();

    Handle<Image> mask;  // takes the target's shape
    Handle<NormalizedPulseAnimation> pulseAnimation;
    Handle<CanvasGroup> _group;
};

// Marks an image that carries a highlight, so that a second one replaces the first.
class HighlightReference : public Component {
    REFLECTED(HighlightReference, Component)

public:
    Handle<UIHighlight> Highlight;
};

}  // namespace cr
