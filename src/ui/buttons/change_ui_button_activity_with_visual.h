#pragma once

#include <vector>

#include "engine/core/math.h"
#include "ui/buttons/base_change_ui_button_activity.h"

namespace cr {

class Label;
class Material;
class Sprite;

// One look of a button: its plate and the colour and material of its text.
struct StateUIButton {
    RECORD(StateUIButton)

    const Sprite* ButtonSprite = nullptr;
    Color TextColor = Color::White();
    const Material* TextMaterial = nullptr;
};

// A button that shows whether it can be used by its plate, its text and objects that come and go:
//
//     "ChangeUIButtonActivityWithVisual": { "clickImage": ".", "BackButtonImage": ".", "text": "label",
//         "activeStateUIButton": { "ButtonSprite": "button_green" },
//         "deactiveStateUIButton": { "ButtonSprite": "button_grey", "TextColor": "$muted" } }
class ChangeUIButtonActivityWithVisual : public BaseChangeUIButtonActivity {
    REFLECTED(ChangeUIButtonActivityWithVisual, BaseChangeUIButtonActivity)

public:
    Handle<Image> BackButtonImage;

    // The look alone, leaving touch, pulse, sound and listeners as they are.
    void ApplyChangeOnlyVisual(bool active);
    // Replaces the active look.
    void ChangeVisualActive(const StateUIButton& state) { activeStateUIButton = state; }

protected:
    void ApplyChangeActivity(bool active) override;

private:
    Handle<Label> text;
    StateUIButton activeStateUIButton;
    StateUIButton deactiveStateUIButton;
    std::vector<Handle<SceneObject>> activeObjects;
    std::vector<Handle<SceneObject>> deactiveObjects;
};

}  // namespace cr
