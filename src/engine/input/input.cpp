/*
 * Turns queued platform events into one picture of touches, mouse, wheel, keys and text for each
 * frame. The Queue methods only append closures to one queue. In the Input phase BeginFrame first
 * clears what belonged to the last frame, then the closures run from the front until one answers
 * false. That one stays at the front and holds back all behind it until the next frame, so the
 * order of events survives the wait.
 */
#include "engine/input/input.h"

namespace cr {

namespace {

// One notch spreads the fingers by this share of the screen's height, of which each frame delivers a part. A mouse
// wheel that rolls freely gives several notches at once, so one is kept small enough for a close view to stay steady.
constexpr float PinchPerNotch = 0.03f;
constexpr float PinchSharePerFrame = 0.3f;
constexpr float SmallestPinch = 0.5f;

}  // namespace

void Input::QueueTouchDown(int64_t id, Vec2 position) {
    _events.push_back([=, this] {
        if (const Touch* touch = FindTouch(id)) {
            // A second press of a finger that is still down is dropped. If the old touch ended in
            // this frame, the press waits until BeginFrame has removed that entry, so an id is
            // never listed twice.
            return !touch->IsOver();
        }
        _touches.push_back({.Id = id, .Position = position});
        Move(id, position);
        return true;
    });
}

void Input::QueueTouchMove(int64_t id, Vec2 position) {
    _events.push_back([=, this] {
        const Touch* touch = FindTouch(id);
        // Moving now would turn Began into Moved before anyone could see the landing.
        if (touch && touch->Phase == TouchPhase::Began) {
            return false;
        }
        Move(id, position);
        return true;
    });
}

void Input::QueueTouchUp(int64_t id, Vec2 position) {
    _events.push_back([=, this] {
        Touch* touch = FindTouch(id);
        if (!touch || touch->IsOver()) {
            return true;
        }
        if (touch->Phase == TouchPhase::Began) {
            return false;
        }
        Move(id, position);
        // Set after Move, which would otherwise overwrite it with Moved.
        touch->Phase = TouchPhase::Ended;
        return true;
    });
}

void Input::QueueCancel() {
    _events.push_back([this] {
        if (std::ranges::count(_touches, TouchPhase::Began, &Touch::Phase) > 0) {
            return false;
        }
        for (Touch& touch : _touches) {
            // A touch that has already ended in this frame keeps its phase, so its release still
            // counts.
            touch.Phase = touch.IsOver() ? touch.Phase : TouchPhase::Cancelled;
        }
        _isMiddleDown = false;
        return true;
    });
}

void Input::QueueMiddleButton(bool isDown) {
    _events.push_back([=, this] {
        _isMiddleDown = isDown;
        return true;
    });
}

void Input::QueueWheel(Vec2 position, float notches) {
    _events.push_back([=, this] {
        _mousePosition = position;
        _wheel += notches;
        return true;
    });
}

void Input::QueueKey(Key key) {
    _events.push_back([=, this] {
        _keys.push_back(key);
        return true;
    });
}

void Input::QueueText(std::string text) {
    _events.push_back([this, text = std::move(text)] {
        // Keys and text are read separately, with the text taken as typed first. For "a",
        // Backspace, "b", this frame gets "a" and Backspace, and "b" waits for the next.
        if (!_keys.empty()) {
            return false;
        }
        _typedText += text;
        return true;
    });
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end();
}

void Input::SetTextWanted(const Object& receiver, bool isWanted) {
    if (isWanted) {
        _textReceiver = receiver.GetInstanceID();
    } else if (_textReceiver == receiver.GetInstanceID()) {
        _textReceiver = {};
    }
}

void Input::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    BeginFrame();
    while (!_events.empty() && _events.front()()) {
        _events.pop_front();
    }
}

void Input::BeginFrame() {
    // Has to come before the loop, which would bring ended touches back as Stationary.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vec2(0);
    }
    _keys.clear();
    _typedText.clear();
    AdvanceWheelPinch();
}

// What the canvas left of the last frame's notches goes to the world.
void Input::AdvanceWheelPinch() {
    _pendingPinch -= std::exchange(_wheel, 0) * PinchPerNotch * Engine::Current().Screen().Size().y;
    // On a screen 1000 pixels high a notch is worth 30 pixels: 9 in the first frame, 6.3 in the
    // next, and so on until less than half a pixel is left, which goes out whole.
    _pinchDelta = std::abs(_pendingPinch) < SmallestPinch ? _pendingPinch : _pendingPinch * PinchSharePerFrame;
    _pendingPinch -= _pinchDelta;
}

Touch* Input::FindTouch(int64_t id) {
    const auto found = std::ranges::find(_touches, id, &Touch::Id);
    return found == _touches.end() ? nullptr : &*found;
}

void Input::Move(int64_t id, Vec2 position) {
    if (id == MouseId) {
        // Needs the old mouse position, so it runs before the assignment below.
        _pinchDelta -= _isMiddleDown ? position.y - _mousePosition.y : 0;
        _mousePosition = position;
    }
    Touch* touch = FindTouch(id);
    if (touch && !touch->IsOver() && touch->Position != position) {
        touch->Delta += position - touch->Position;
        touch->Position = position;
        touch->Phase = TouchPhase::Moved;
    }
}

}  // namespace cr
