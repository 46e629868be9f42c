#pragma once

#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/types/reflection.h"
#include "ui/widgets/i_stateful_widget_instruction.h"

namespace cr {

class Transform;

// Draws the eye to a transform: it swells and wobbles until something else takes it over.
class ShakeAnimation : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ShakeAnimation, Object)

public:
    Handle<Transform> animTrasform;
    float speedAnim = 1;  // seconds of one swell
    Ease ease = Ease::InOutCubic;
    Vec3 scaleValue{1.3f};
    Vec3 rotationValue{7};  // degrees

    void Execute() override;
    std::string Name() const override;
};

// Ends a shake: back to the given scale and rotation, by default the plain ones.
class DeactiveAnimation : public Object, public IStatefulWidgetInstruction {
    REFLECTED(DeactiveAnimation, Object)

public:
    Handle<Transform> animTrasform;
    float speedAnim = 1;
    Ease ease = Ease::InOutCubic;
    Vec3 scaleValue{1};
    Vec3 rotationValue{0};

    void Execute() override;
    std::string Name() const override;
};

}  // namespace cr
