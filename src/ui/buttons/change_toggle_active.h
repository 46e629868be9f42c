#pragma once

#include <vector>

#include "ui/buttons/base_change_ui_button_activity.h"

namespace cr {

class Sprite;

// A switch's two looks: its knob slides between two marks, its plate changes, and objects come and go. A switch
// takes touches in both states.
class ChangeToggleActive : public BaseChangeUIButtonActivity {
    REFLECTED(ChangeToggleActive, BaseChangeUIButtonActivity)

protected:
    void ApplyChangeActivity(bool active) override;

private:
    Handle<Transform> checkmark;
    Handle<Image> backImage;
    Handle<Transform> activePosition;
    Handle<Transform> deactivePosition;
    const Sprite* activeSprite = nullptr;
    const Sprite* deactiveSprite = nullptr;
    std::vector<Handle<SceneObject>> activateObjects;
    std::vector<Handle<SceneObject>> deactivateObjects;
};

}  // namespace cr
