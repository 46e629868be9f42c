#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/simulated_host.h"
#include "engine/input/input.h"
#include "playtest/screen_reader.h"

namespace cr {

// Plays the running game through the same input path as a finger, as fast as it can. What cannot be done throws.
// Points are pixels from the bottom left.
class PlayDriver {
public:
    // The monkey keeps off every object with this tag, and all below it.
    static constexpr std::string_view DebugToolsTag = "DebugTools";
    // Whether the object or one above it is a developer's tool, which automatic players leave alone.
    static bool IsDebugTool(const SceneObject& object);

    explicit PlayDriver(SimulatedHost& host) : _host(host), _random(~host.Seed()) {}

    // Time. No more frames run once the game has asked to quit.
    void Wait(double seconds);
    // Answers whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    // Pauses the game, lets the time pass without frames, and resumes.
    void Away(double seconds);

    // Things by name. What is covered still counts as seen, but has no point to tap.
    static bool Sees(const ThingName& name);
    static void RequireSeen(const ThingName& name);
    static Vec2 PointOf(const ThingName& name);

    // Each of these runs the frames that the gesture takes.
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to);
    // Two fingers about the middle of the screen, whose distance changes by this factor.
    void Pinch(float factor);
    void Press(Key key);
    void TypeText(std::string text);
    // Random taps and drags from the host's seed, mostly on things that can be tapped.
    void Monkey(double seconds);

    // What each frame so far has cost, in real time.
    const std::vector<float>& FrameMilliseconds() const { return _frameMilliseconds; }

private:
    struct Stroke {
        Vec2 From;
        Vec2 To;
    };

    void Step();
    void Swipe(const std::vector<Stroke>& fingers, int frames);
    void MonkeyOnce();
    Vec2 RandomPoint();

    SimulatedHost& _host;
    Random _random;  // apart from the game's, which the choice of gestures must not disturb
    std::vector<float> _frameMilliseconds;
};

}  // namespace cr
