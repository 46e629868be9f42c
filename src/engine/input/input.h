#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/engine.h"

namespace cr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// Escape is also a phone's back key.
enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Backquote, F1 };

// What the player does in this frame. Positions are pixels from the bottom left of the screen.
class Input : public EngineSystem {
public:
    static constexpr int64_t MouseId = -1;

    // Feeding. Events take effect in the next frame, in order. A touch begins and ends in frames of its own, so a
    // press and release that arrive together are delivered over two.
    void QueueTouchDown(int64_t id, Vec2 position);
    // With MouseId this also moves the mouse while no button is down.
    void QueueTouchMove(int64_t id, Vec2 position);
    void QueueTouchUp(int64_t id, Vec2 position);
    // Ends every touch without a click, as when the window loses the focus.
    void QueueCancel();
    void QueueMiddleButton(bool isDown);
    // Positive notches roll away from the player: up a list, or into the world.
    void QueueWheel(Vec2 position, float notches);
    void QueueKey(Key key);
    void QueueText(std::string text);
    void SetAcceleration(Vec3 acceleration) { _acceleration = acceleration; }

    // In order of landing. A touch is still listed in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return _touches; }
    Vec2 MousePosition() const { return _mousePosition; }

    // The notches of this frame. The canvas takes those that fall on it; the rest become a pinch.
    float Wheel() const { return _wheel; }
    void ConsumeWheel() { _wheel = 0; }
    // The mouse's stand-in for two fingers, centred on the mouse: the wheel over the world, spread over a few frames,
    // or a move with the middle button down. The delta is in pixels, and positive for fingers that close.
    bool IsMousePinching() const { return _isMiddleDown || _pinchDelta != 0; }
    float MousePinchDelta() const { return _pinchDelta; }

    // The keys that went down or repeated in this frame, and the UTF-8 text typed before them.
    const std::vector<Key>& Keys() const { return _keys; }
    bool WasPressed(Key key) const;
    const std::string& TypedText() const { return _typedText; }
    // Whether a text field is being edited, so that the window can bring up a keyboard.
    bool IsTextWanted() const { return _textReceiver.IsAlive(); }
    void SetTextWanted(const Object& receiver, bool isWanted);

    // In units of g; zero where there is no accelerometer.
    Vec3 Acceleration() const { return _acceleration; }

    void OnPhase(FramePhase phase) override;

private:
    // Answers false if it has to wait for the next frame.
    using Event = std::function<bool()>;

    void BeginFrame();
    void AdvanceWheelPinch();
    Touch* FindTouch(int64_t id);
    void Move(int64_t id, Vec2 position);

    std::deque<Event> _events;
    std::vector<Touch> _touches;
    Vec2 _mousePosition{0};
    bool _isMiddleDown = false;
    float _wheel = 0;
    float _pendingPinch = 0;
    float _pinchDelta = 0;
    std::vector<Key> _keys;
    std::string _typedText;
    ObjectId _textReceiver;
    Vec3 _acceleration{0};
};

}  // namespace cr
