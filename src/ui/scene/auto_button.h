#pragma once

#include <vector>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

// A button that clicks again and again while it is held: once at the press, then after a delay once an interval,
// until the finger lifts or leaves it.
class AutoButton : public Component, public IPressHandler, public IHoverHandler {
    REFLECTED(AutoButton, Component)

public:
    bool Interactable = true;

    DisposableAction<> OnClick;
    DisposableAction<> OnHold;
    DisposableAction<> OnRelease;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }

private:
    void OnCreated() override;
    void OnDisabled() override { Release(); }

    void Tick();
    void Release();

    float _delay = 0;     // seconds before the repeat
    float _interval = 0;  // seconds between repeats
    std::vector<MethodCall> _onClick;
    std::vector<MethodCall> _onHold;
    std::vector<MethodCall> _onRelease;
    Tween _tween;
    bool _isHolding = false;
};

}  // namespace cr
