/*
 * Reduces the engine's touches to one gesture: none, a single touch, or a pinch of the first two.
 * Tick sets the distance from which a pinch is measured and PinchDelta moves it on, both through
 * _previousPinchDistance. The PC manager puts the mouse before, behind or on top of the finger
 * result.
 */
#include "app/input/input_managers.h"

#include "engine/input/input.h"

namespace cr {
namespace {

const std::vector<Touch>& Fingers() {
    return System<Input>().Touches();
}

bool AreFingersPinching() {
    return Fingers().size() >= 2;
}

float PinchDistance() {
    // Needs two touches, so callers check AreFingersPinching first.
    return glm::distance(Fingers()[0].Position, Fingers()[1].Position);
}

}  // namespace

InputType MobileInputManager::GetInputType() const {
    if (Fingers().size() != 1) {
        return Fingers().empty() ? InputType::None : InputType::Pinch;
    }
    // Without this test a touch that is over would read as Drag.
    if (Fingers()[0].IsOver()) {
        return InputType::Up;
    }
    return Fingers()[0].Phase == TouchPhase::Began ? InputType::Down : InputType::Drag;
}

Vec2 MobileInputManager::TouchPosition() const {
    return Fingers().empty() ? Vec2(0) : Fingers()[0].Position;
}

Vec2 MobileInputManager::PinchCenter() const {
    return AreFingersPinching() ? (Fingers()[0].Position + Fingers()[1].Position) / 2.0f : Vec2(0);
}

float MobileInputManager::PinchDelta() {
    if (!AreFingersPinching()) {
        return 0;
    }
    const float distance = PinchDistance();
    // The current distance becomes the next baseline: going from 200 to 150, the first read gives
    // 50 and a second in the same frame gives 0.
    return std::exchange(_previousPinchDistance, distance).value_or(distance) - distance;
}

// A new pinch starts from the distance at which its second finger landed.
void MobileInputManager::Tick() {
    if (!AreFingersPinching()) {
        // Forgetting the distance keeps the next pinch from being measured against this one.
        _previousPinchDistance.reset();
    } else if (!_previousPinchDistance || Fingers()[1].Phase == TouchPhase::Began) {
        _previousPinchDistance = PinchDistance();
    }
}

InputType PCInputManager::GetInputType() const {
    return System<Input>().IsMousePinching() ? InputType::Pinch : MobileInputManager::GetInputType();
}

Vec2 PCInputManager::TouchPosition() const {
    return Fingers().empty() ? System<Input>().MousePosition() : MobileInputManager::TouchPosition();
}

Vec2 PCInputManager::PinchCenter() const {
    return AreFingersPinching() ? MobileInputManager::PinchCenter() : System<Input>().MousePosition();
}

float PCInputManager::PinchDelta() {
    return MobileInputManager::PinchDelta() + System<Input>().MousePinchDelta();
}

}  // namespace cr
