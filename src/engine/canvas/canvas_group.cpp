/*
 * Combines the groups from an object up to the root into one effect.
 */
#include "engine/canvas/canvas_group.h"

namespace cr {

DESCRIBE(CanvasGroup) {
    FIELD(_alpha);
    FIELD(Interactable);
    FIELD(BlocksRaycasts);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const auto* group = step->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled()) {
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one false flag in an enabled
            // group settles that flag.
            effect.Alpha *= group->_alpha;
            effect.Interactable &= group->Interactable;
            effect.BlocksRaycasts &= group->BlocksRaycasts;
        }
    }
    return effect;
}

}  // namespace cr
