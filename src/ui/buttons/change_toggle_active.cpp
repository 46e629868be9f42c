/*
 * Extends the base's switching with the knob, plate and objects, all driven from
 * ApplyChangeActivity. The knob takes a quarter of a second to arrive, while the rest changes at
 * once.
 */
#include "ui/buttons/change_toggle_active.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/tween/tween.h"

namespace cr {

DESCRIBE(ChangeToggleActive) {
    FIELD(checkmark);
    FIELD(backImage);
    FIELD(activePosition);
    FIELD(deactivePosition);
    FIELD(activeSprite);
    FIELD(deactiveSprite);
    FIELD(activateObjects);
    FIELD(deactivateObjects);
}

void ChangeToggleActive::ApplyChangeActivity(bool active) {
    // Set before the base call, which reads it: otherwise the first switch to off would stop
    // clickImage taking touches.
    isActiveClickAlways = true;
    Base::ApplyChangeActivity(active);

    Transform& knob = *checkmark;
    // Ends a slide still under way, so that two tweens don't pull the knob to different marks.
    KillTweens(knob);
    // Whole units keep the knob's edges sharp where it comes to rest.
    const auto snapped = [&knob](Vec3 position) { knob.SetLocalPosition(glm::round(position)); };
    // The mark's local position is used as it is, so the knob lands on the mark when both share a
    // parent.
    TweenTo(
        knob, [&knob] { return knob.LocalPosition(); }, snapped,
        (active ? activePosition : deactivePosition)->LocalPosition(), 0.25f);

    backImage->SetSprite(active ? activeSprite : deactiveSprite);
    for (const Handle<SceneObject>& object : activateObjects) {
        object->SetActive(active);
    }
    for (const Handle<SceneObject>& object : deactivateObjects) {
        object->SetActive(!active);
    }
}

}  // namespace cr
