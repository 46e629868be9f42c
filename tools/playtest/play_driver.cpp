/*
 * Turns gestures, keys and waiting into input and frames of the running game. Taps, holds, drags
 * and pinches all end in Swipe, which queues touches and runs a frame after each change. Frames
 * run through Step alone, so that is where their cost is recorded and where a game that has asked
 * to quit stands still. The monkey strings gestures together from random numbers of its own.
 */
#include "playtest/play_driver.h"

#include <chrono>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "engine/core/format.h"

namespace cr {

namespace {

constexpr int SwipeFrames = 18;

// Rounds to the nearest frame, so less than half a step gives none.
int FramesIn(double seconds) {
    return RoundToInt(seconds / FrameTime::Step);
}

bool IsOnDebugTools(Vec2 point) {
    const Graphic* hit = PointerSystem::Raycast(point);
    return hit && PlayDriver::IsDebugTool(hit->GetObject());
}

}  // namespace

bool PlayDriver::IsDebugTool(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->GetTag() == DebugToolsTag) {
            return true;
        }
    }
    return false;
}

void PlayDriver::Step() {
    if (Engine::Current().IsQuitRequested()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Engine::Current().Step();
    const std::chrono::duration<float, std::milli> cost = std::chrono::steady_clock::now() - start;
    _frameMilliseconds.push_back(cost.count());
}

void PlayDriver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool PlayDriver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // gives it one look.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || Engine::Current().IsQuitRequested()) {
            return false;
        }
        Step();
    }
    return true;
}

void PlayDriver::Away(double seconds) {
    Engine::Current().SetPaused(true);
    _host.Advance(Duration::FromSeconds(seconds));
    Engine::Current().SetPaused(false);
    Step();
}

bool PlayDriver::Sees(const ThingName& name) {
    const auto sighting = ScreenReader::Find(name);
    return sighting && sighting->IsSeen();
}

void PlayDriver::RequireSeen(const ThingName& name) {
    const auto sighting = ScreenReader::Find(name);
    Require(sighting.has_value(), Format("there is no {0}", name));
    Require(sighting->Status != Sighting::State::Invisible, Format("{0} is invisible", name));
    Require(sighting->Status != Sighting::State::OffScreen, Format("{0} is off screen", name));
}

Vec2 PlayDriver::PointOf(const ThingName& name) {
    RequireSeen(name);
    const Sighting sighting = *ScreenReader::Find(name);
    if (sighting.CoveredBy) {
        throw Error(Format("{0} is covered by {1}", name, sighting.CoveredBy->Path()));
    }
    return sighting.Point;
}

// Down, each move and up get a frame of their own, and one more follows the release: a tap, with
// no moves, takes 3 frames, and a drag of 18 moves takes 21.
void PlayDriver::Swipe(const std::vector<Stroke>& fingers, int frames) {
    const auto feed = [&](void (Input::*queue)(int64_t, Vec2), float progress) {
        for (int64_t id = 0; const Stroke& finger : fingers) {
            (System<Input>().*queue)(id++, finger.From + (finger.To - finger.From) * progress);
        }
        Step();
    };
    feed(&Input::QueueTouchDown, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        feed(&Input::QueueTouchMove, static_cast<float>(frame) / static_cast<float>(frames));
    }
    feed(&Input::QueueTouchUp, 1);
    Step();
}

void PlayDriver::Hold(Vec2 point, double seconds) {
    Swipe({{point, point}}, FramesIn(seconds));
}

void PlayDriver::Drag(Vec2 from, Vec2 to) {
    Swipe({{from, to}}, SwipeFrames);
}

void PlayDriver::Pinch(float factor) {
    Require(factor > 0, "the factor of a pinch must be above 0");
    const Vec2 middle = Engine::Current().Screen().Size() / 2.0f;
    // The wider of the two spreads is 0.8 of half the width, which keeps both fingers on the
    // screen. At 540 pixels, a factor of 2 goes from 108 to 216 on each side of the middle, and
    // 0.5 from 216 to 108.
    const Vec2 from(middle.x * 0.8f / std::max(factor, 1.0f), 0);
    const Vec2 to = from * factor;
    Swipe({{middle - from, middle - to}, {middle + from, middle + to}}, SwipeFrames);
}

void PlayDriver::Press(Key key) {
    System<Input>().QueueKey(key);
    Step();
}

void PlayDriver::TypeText(std::string text) {
    System<Input>().QueueText(std::move(text));
    Step();
}

void PlayDriver::Monkey(double seconds) {
    const int64_t lastFrame = Time().Frame + FramesIn(seconds);
    // Frames stop after a quit, and the frame number with them, so the loop needs the second test
    // to end.
    while (Time().Frame < lastFrame && !Engine::Current().IsQuitRequested()) {
        MonkeyOnce();
        Wait(_random.Range(0.02, 0.4));
    }
}

void PlayDriver::MonkeyOnce() {
    const std::vector<Sighting> tappables = ScreenReader::Tappables();
    const bool isAimed = !tappables.empty() && _random.Chance(0.75);
    const Vec2 point = isAimed ? _random.Pick(tappables).Point : RandomPoint();
    if (IsOnDebugTools(point)) {
        return;
    }
    // With something to tap, a turn drags in 0.75 * 0.05 + 0.25 * 0.6, or about 19 of 100 cases.
    if (_random.Chance(isAimed ? 0.05 : 0.6)) {
        Drag(point, RandomPoint());
    } else {
        Tap(point);
    }
}

Vec2 PlayDriver::RandomPoint() {
    // Braces fix the order of the two draws, x before y, whatever the compiler, so that a seed can
    // be played again.
    return Vec2{_random.Value(), _random.Value()} * Engine::Current().Screen().Size();
}

}  // namespace cr
