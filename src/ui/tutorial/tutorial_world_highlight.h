#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace cr {

class FloatingCanvas;

// The tutorial's marker over a world object. It follows its target also while it is faded out, until the next show
// names another, and stops at a destroyed one.
class TutorialWorldHighlight : public Component {
    REFLECTED(TutorialWorldHighlight, Component)

public:
    Handle<Transform> Target;
    Vec2 Size{0};
    // Screen offset from the target's projected position.
    Vec2 Delta{0};

    const RectTransform& SelfTransform() const { return *_selfTransform; }
    // Pops from twice the size down to its own.
    Routine PlayScaleAnimation();

private:
    void OnCreated() override;
    void OnFrame() override;

    Handle<RectTransform> _selfTransform;
    Handle<FloatingCanvas> floatingCanvas;
    Tween _scaleTween;
};

}  // namespace cr
