/*
 * Keeps a switch's state and shows it by activating one mark and hiding the other; SetOn adds the
 * event to what SetOnSilently does.
 */
#include "engine/canvas/controls/toggle.h"

namespace cr {

DESCRIBE(Toggle) {
    FIELD(_isOn);
    FIELD(_checkmark).Optional();
    FIELD(_offMark).Optional();
}

void Toggle::SetOn(bool isOn) {
    if (_isOn != isOn) {
        SetOnSilently(isOn);
        ValueChanged.Invoke(isOn);
    }
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (_checkmark) {
        _checkmark->SetActive(isOn);
    }
    if (_offMark) {
        _offMark->SetActive(!isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetOn(!_isOn);
    }
}

void Toggle::OnEnabled() {
    Base::OnEnabled();
    // Matches the marks to the current state, without raising ValueChanged.
    SetOnSilently(_isOn);
}

}  // namespace cr
