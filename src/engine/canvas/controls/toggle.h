#pragma once

#include "engine/canvas/controls/control.h"

namespace cr {

// A switch that a click flips. The descendants "checkmark" and "offMark", if it has them, show its state.
class Toggle : public Control, public IClickHandler {
    REFLECTED(Toggle, Control)

public:
    bool IsOn() const { return _isOn; }
    // An equal value raises nothing.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    DisposableAction<bool> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    bool _isOn = false;
    Handle<SceneObject> _checkmark;
    Handle<SceneObject> _offMark;
};

}  // namespace cr
