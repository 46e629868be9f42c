/*
 * Runs the Slider's own handling of each pointer event first and then invokes the matching action
 * with the same event, so listeners find the slider already up to date.
 */
#include "app/utilities/ui_slider.h"

namespace cr {

DESCRIBE(UISlider) {}

void UISlider::OnPointerEnter(const PointerEvent& event) {
    Slider::OnPointerEnter(event);
    pointerEnter.Invoke(event);
}

void UISlider::OnPointerDown(const PointerEvent& event) {
    Slider::OnPointerDown(event);
    pointerDown.Invoke(event);
}

void UISlider::OnPointerUp(const PointerEvent& event) {
    Slider::OnPointerUp(event);
    pointerUp.Invoke(event);
}

void UISlider::OnPointerExit(const PointerEvent& event) {
    Slider::OnPointerExit(event);
    pointerExit.Invoke(event);
}

}  // namespace cr
