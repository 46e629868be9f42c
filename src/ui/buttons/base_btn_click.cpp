/*
 * Connects a subclass's OnClick to the Button on the object or, if there is none, to the Toggle.
 */
#include "ui/buttons/base_btn_click.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"

namespace cr {

DESCRIBE(BaseBtnClick) {}

void BaseBtnClick::EnabledBtn(bool enabled) {
    if (_btn) {
        _btn->SetEnabled(enabled);
    }
}

void BaseBtnClick::OnCreated() {
    _btn = GetComponent<Button>();
    if (_btn) {
        _btn->Clicked.AddListener(this, &BaseBtnClick::OnClick);
        // The Button wins: on an object with both, the Toggle is not listened to.
        return;
    }
    if (auto* toggle = GetComponent<Toggle>()) {
        // Passes on the starting state without OnClick, so a toggle that starts on doesn't act as
        // if clicked.
        OnToggleChange(toggle->IsOn());
        toggle->ValueChanged.AddListener(this, &BaseBtnClick::OnToggleValue);
    }
}

void BaseBtnClick::OnToggleValue(bool isOn) {
    if (isOn) {
        OnClick();
    }
    OnToggleChange(isOn);
}

}  // namespace cr
