#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/core/disposable_action.h"

namespace cr {

// A slider that tells others about the pointer, after handling it itself.
class UISlider : public Slider {
    REFLECTED(UISlider, Slider)

public:
    DisposableAction<const PointerEvent&> pointerEnter;
    DisposableAction<const PointerEvent&> pointerDown;
    DisposableAction<const PointerEvent&> pointerUp;
    DisposableAction<const PointerEvent&> pointerExit;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

}  // namespace cr
