#pragma once

#include <memory>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/disposable_action.h"
#include "engine/core/random.h"
#include "engine/scene/scene_graph.h"
#include "engine/services/container.h"

namespace cr {

class Host;
class Scheduler;

// The steps of a frame, in order. Components and services run in the ones that say so, before the systems.
enum class FramePhase {
    Input,    // then scene loads and first-frame hooks
    Pointer,  // pointer events reach the canvas
    Fixed,    // Component::OnFixedStep
    Update,   // ITickable::Tick, Component::OnFrame; afterwards waiting tasks resume
    Tweens,
    Navigation,
    Animation,
    Late,  // Component::OnLateFrame; afterwards destroyed objects are freed
    Layout,
    End,
};

// A part of the engine or framework that exists once per game. Engine::System creates it on first use.
class EngineSystem : public Object {
public:
    virtual void OnPhase(FramePhase) {}
};

struct FrameTime {
    static constexpr double Step = 1.0 / 60;

    // Seconds of this frame and since the start, scaled and not.
    float Delta = Step;
    float UnscaledDelta = Step;
    double Now = 0;
    double UnscaledNow = 0;
    // The real seconds that this frame stands for: a step, plus what a slow machine had to skip.
    double RealDelta = Step;
    int64_t Frame = 0;
    float Scale = 1;
    // Drawn frames per real second. The window keeps it up to date.
    float DrawRate = 60;
};

// The surface that the game is shown on, in pixels from the bottom left.
struct ScreenInfo {
    int Width = 540;
    int Height = 960;
    // What notches and the like take from the left, bottom, right and top.
    Vec4 SafeInsets{0};

    Vec2 Size() const { return {Width, Height}; }
};

// One running game: its content, scenes, services and time. There is one at a time, reached through Current.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();

    static Engine& Current();
    static bool Exists();

    Host& GetHost() const { return _host; }
    Content& GetContent() { return _content; }
    SceneGraph& Scenes() { return _scenes; }
    Container& Services() { return _services; }
    Random& GetRandom() { return _random; }
    Scheduler& GetScheduler() { return *_scheduler; }
    FrameTime& Time() { return _time; }
    ScreenInfo& Screen() { return _screen; }

    template <class T>
    T& System() {
        static const size_t slot = NewSystemSlot();
        EngineSystem* system = slot < _systemSlots.size() ? _systemSlots[slot] : nullptr;
        return static_cast<T&>(system ? *system : AddSystem(slot, std::make_unique<T>()));
    }

    // Runs one frame of 1/60 s. `skippedSeconds` is real time that gets no frames of its own.
    void Step(double skippedSeconds = 0);

    // The platform reports these; only changes are raised.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }
    void SetFocused(bool focused);
    DisposableAction<bool> PauseChanged;
    DisposableAction<bool> FocusChanged;

    // Asks whoever runs the frames to stop and call Quit.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    // Raises Quitting, once. An engine that is destroyed without it ends like a killed process.
    void Quit();
    DisposableAction<> Quitting;
    // True while the engine is being taken down: scenes first, then services. Registries notify nobody then.
    bool IsShuttingDown() const { return _isShuttingDown; }

private:
    static size_t NewSystemSlot();
    EngineSystem& AddSystem(size_t slot, std::unique_ptr<EngineSystem> system);
    void RunSystems(FramePhase phase);

    Host& _host;
    Random _random;
    FrameTime _time;
    ScreenInfo _screen;
    std::unique_ptr<Scheduler> _scheduler;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<EngineSystem*> _systemSlots;
    Content _content;
    Container _services;
    SceneGraph _scenes;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _isQuitRequested = false;
    bool _hasQuit = false;
    bool _isShuttingDown = false;
};

// Shortcuts to the current engine.
inline FrameTime& Time() {
    return Engine::Current().Time();
}
inline float DeltaTime() {
    return Time().Delta;
}
inline Random& GameRandom() {
    return Engine::Current().GetRandom();
}
inline SceneGraph& Scenes() {
    return Engine::Current().Scenes();
}
inline Content& GameContent() {
    return Engine::Current().GetContent();
}
template <class T>
T& System() {
    return Engine::Current().System<T>();
}

}  // namespace cr
