/*
 * Runs the game's frames and owns the order in which its parts start, run and end. Step advances
 * the clock, then alternates scene, service and task passes with the phases of the systems.
 * Systems are created on demand, kept in order of creation for running and teardown, and found by
 * a slot number per type.
 */
#include "engine/frame/engine.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/host/host.h"
#include "engine/tasks/scheduler.h"

namespace cr {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(Host& host) : _host(host), _random(host.Seed()), _scheduler(std::make_unique<Scheduler>()) {
    // If this throws, the destructor doesn't run, so currentEngine still points to the first
    // engine.
    Require(!currentEngine, "Only one engine can exist at a time");
    currentEngine = this;
}

Engine::~Engine() {
    _isShuttingDown = true;
    // Stopping and destroying are repeated to catch what the steps between may have started.
    // currentEngine stays set until the end, so code that runs during teardown can still reach the
    // engine.
    _scheduler->StopAll();
    _scenes.DestroyAll();
    _scheduler->StopAll();
    _services.Clear();
    _content.Clear();
    _scenes.DestroyAll();
    while (!_systems.empty()) {
        // Newest first, as a system may use those created before it. It leaves the list and its
        // slot before it is destroyed; a system created meanwhile is taken down by this loop too.
        const std::unique_ptr<EngineSystem> system = std::move(_systems.back());
        _systems.pop_back();
        std::ranges::replace(_systemSlots, system.get(), nullptr);
    }
    _scheduler->StopAll();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        throw Error("No engine is running");
    }
    return *currentEngine;
}

bool Engine::Exists() {
    return currentEngine != nullptr;
}

void Engine::Step(double skippedSeconds) {
    ++_time.Frame;
    // Scale slows game time, not the frame rate: at 0.5, Delta is 1/120 s. RealDelta ignores it.
    _time.Delta = _time.UnscaledDelta * _time.Scale;
    _time.Now += FrameTime::Step * _time.Scale;
    _time.UnscaledNow += FrameTime::Step;
    _time.RealDelta = FrameTime::Step + skippedSeconds;
    _host.OnFrame(Duration::FromTicks(std::llround(_time.RealDelta * 1e7)));

    RunSystems(FramePhase::Input);
    _scenes.AdvanceLoads();
    // Repeated after later passes, so that newly added objects get their first-frame hooks before
    // the passes that follow.
    _scenes.RunFirstFrames();
    RunSystems(FramePhase::Pointer);
    _scenes.RunFirstFrames();
    _scenes.RunFixedPass();
    RunSystems(FramePhase::Fixed);
    _services.Tick();
    _scenes.RunUpdatePass();
    RunSystems(FramePhase::Update);
    _scheduler->ResumeWaiters();
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Navigation);
    RunSystems(FramePhase::Animation);
    _scenes.RunFirstFrames();
    _scenes.RunLatePass();
    RunSystems(FramePhase::Late);
    _scenes.FlushDestroyed();
    _scheduler->Settle();
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::End);
}

void Engine::SetPaused(bool paused) {
    // The new state is stored before the event, so handlers read it and a repeated call raises
    // nothing.
    if (std::exchange(_isPaused, paused) != paused) {
        Guarded(nullptr, [&] { PauseChanged.Invoke(paused); });
    }
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) != focused) {
        Guarded(nullptr, [&] { FocusChanged.Invoke(focused); });
    }
}

void Engine::Quit() {
    _isQuitRequested = true;
    if (!std::exchange(_hasQuit, true)) {
        Guarded(nullptr, [&] { Quitting.Invoke(); });
    }
}

size_t Engine::NewSystemSlot() {
    // Counts across engines: a type keeps its slot when a later engine starts with an empty table.
    static size_t count = 0;
    return count++;
}

EngineSystem& Engine::AddSystem(size_t slot, std::unique_ptr<EngineSystem> system) {
    // Grows, never shrinks: slot 4 in a table of 2 makes it 5, with null for the types not created
    // yet.
    _systemSlots.resize(std::max(_systemSlots.size(), slot + 1));
    _systemSlots[slot] = system.get();
    return *_systems.emplace_back(std::move(system));
}

void Engine::RunSystems(FramePhase phase) {
    // By index, since OnPhase may create a system and move the list's storage; the newcomer still
    // gets this phase.
    for (size_t i = 0; i < _systems.size(); ++i) {
        EngineSystem& system = *_systems[i];
        Guarded(&system, [&] { system.OnPhase(phase); });
    }
}

}  // namespace cr
