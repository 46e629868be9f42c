/*
 * Adds a look to the base's switching: the base goes first, then ApplyChangeOnlyVisual picks one
 * of two StateUIButton records and applies it. ChangeVisualActive only stores a record, so a new
 * look shows at the next apply.
 */
#include "ui/buttons/change_ui_button_activity_with_visual.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/material.h"

namespace cr {

DESCRIBE(StateUIButton) {
    FIELD(ButtonSprite);
    FIELD(TextColor);
    FIELD(TextMaterial);
}

DESCRIBE(ChangeUIButtonActivityWithVisual) {
    FIELD(BackButtonImage).Optional();
    FIELD(text).Optional();
    FIELD(activeStateUIButton);
    FIELD(deactiveStateUIButton);
    FIELD(activeObjects);
    FIELD(deactiveObjects);
}

void ChangeUIButtonActivityWithVisual::ApplyChangeActivity(bool active) {
    Base::ApplyChangeActivity(active);
    ApplyChangeOnlyVisual(active);
}

void ChangeUIButtonActivityWithVisual::ApplyChangeOnlyVisual(bool active) {
    const StateUIButton& look = active ? activeStateUIButton : deactiveStateUIButton;
    if (text) {
        // Colour and material are set from the look without a check, unlike the sprite below.
        text->SetColor(look.TextColor);
        text->SetMaterial(look.TextMaterial);
    }
    // A look without a sprite keeps the plate of the one before: with only an active sprite set,
    // the plate stays the same when switched off.
    if (BackButtonImage && look.ButtonSprite) {
        BackButtonImage->SetSprite(look.ButtonSprite);
    }
    for (const Handle<SceneObject>& object : activeObjects) {
        object->SetActive(active);
    }
    for (const Handle<SceneObject>& object : deactiveObjects) {
        object->SetActive(!active);
    }
}

}  // namespace cr
