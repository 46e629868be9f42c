/*
 * Turns SDL events into engine input and real time into fixed steps, and puts the frames on the
 * screen. Each turn of Run handles the waiting events, lets Advance run the steps that are due and
 * shows a frame only if there were any. Show leaves the new frame with the GPU and presents it on
 * a later call, which _isFrameInFlight keeps track of. Positions are handed to Input in the
 * screen's pixels with y pointing up, whereas SDL counts down from the top.
 */
#include "engine/window/game_window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_device.h"
#include "engine/core/guarded.h"
#include "engine/gpu/gpu.h"
#include "engine/gpu/render_target.h"
#include "engine/input/input.h"
#include "engine/render/world_renderer.h"
#include "engine/window/frame_drawer.h"

namespace cr {
namespace {

using WindowClock = std::chrono::steady_clock;

// A machine that falls further behind lets the game run slower rather than spiral.
constexpr int MaxStepsPerFrame = 6;
// A signal or the engine's own wish to quit need not arrive as an event, so a paused loop wakes at
// least this often to look.
constexpr int PausedPollMilliseconds = 200;

// Several codes may share a key, as both Enter keys do. Codes not listed are ignored here, since
// typed characters arrive separately as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KeyCodes[] = {{SDLK_ESCAPE, Key::Escape},
                                                    {SDLK_AC_BACK, Key::Escape},
                                                    {SDLK_RETURN, Key::Enter},
                                                    {SDLK_KP_ENTER, Key::Enter},
                                                    {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_TAB, Key::Tab},
                                                    {SDLK_SPACE, Key::Space},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},
                                                    {SDLK_BACKQUOTE, Key::Backquote},
                                                    {SDLK_F1, Key::F1}};

// The signal handler does nothing but set this flag, as little else is allowed inside one. Run
// looks at it on each turn.
volatile std::sig_atomic_t isQuitSignalled = 0;

// Opens the first accelerometer that works. Without one the game simply gets no acceleration
// events. The sensor is not kept, because shutting down SDL's sensor subsystem in the destructor
// closes it.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        return;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) {
            return;
        }
    }
}

}  // namespace

GameWindow::GameWindow(Engine& engine, const std::string& title) : _engine(engine) {
    // Fingers and the mouse each arrive as themselves, and the click that focuses the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _gpu = Gpu::CreateWindowed(title, glm::ivec2(engine.Screen().Size()));
    SDL_SetWindowMinimumSize(_gpu->NativeWindow(), 206, 480);
    SDL_DisableScreenSaver();
    OpenAccelerometer();
    _engine.System<AudioSystem>().SetOutput(OpenSoundDevice());
    engine.System<WorldRenderer>().UseGpu(_gpu);
    // The window may have other dimensions in pixels than were asked for, on a dense display for
    // example, so the screen takes on the real ones.
    FollowWindowSize();
    // Replaces the default action, which would end the process at once, so that Run can leave its
    // loop and call Quit.
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { isQuitSignalled = 1; });
    }
}

GameWindow::~GameWindow() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void GameWindow::Run() {
    auto last = WindowClock::now();
    while (!_engine.IsQuitRequested() && !isQuitSignalled) {
        // Remembered from before the events, because one of them may end the pause. That turn is
        // still skipped, and as last has already moved on to now, the time spent paused is never
        // owed to the game.
        const bool wasPaused = _engine.IsPaused();
        if (wasPaused) {
            // With null the event stays in the queue, where the loop below finds it.
            SDL_WaitEventTimeout(nullptr, PausedPollMilliseconds);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        const auto now = WindowClock::now();
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        if (wasPaused || _engine.IsPaused()) {
            continue;
        }
        FollowWindowSize();
        if (Advance(passed.count())) {
            FollowTextInput();
            Show();
        }
        // Counted from the start of this turn, so the time spent on stepping and drawing is part
        // of the wait. If a step took 20 ms and 5 ms were owed, the next turn would begin 15 ms
        // after now. A moment already past means no sleep at all.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(FrameTime::Step - _owedSeconds));
    }
    _engine.Quit();
}

// Whole steps are taken out of the owed time and the remainder is kept for the next turn. Suppose
// a step of 20 ms, 5 ms owed and 210 ms passed: of 215 ms, 10 steps are due and 15 ms stay owed.
// Only 6 steps run, and the first is handed the 80 ms of the other four.
bool GameWindow::Advance(double seconds) {
    _secondsCounted += seconds;
    _owedSeconds += seconds;
    const double due = std::floor(_owedSeconds / FrameTime::Step);
    _owedSeconds -= due * FrameTime::Step;
    // Limited while still a double, so that even a huge gap fits into an int.
    const int steps = static_cast<int>(std::min<double>(due, MaxStepsPerFrame));
    for (int i = 0; i < steps; ++i) {
        _engine.Step(i == 0 ? (due - steps) * FrameTime::Step : 0);
    }
    return steps > 0;
}

// The GPU draws a frame while the game's thread steps the logic and prepares the next, so that a frame costs the
// longer of the two rather than their sum. Each frame is handed over whole and shown once the next is prepared, just
// before that is drawn: what is shown is never more than one frame behind the logic.
void GameWindow::Show() {
    auto& drawer = _engine.System<FrameDrawer>();
    Guarded(nullptr, [&] { drawer.Prepare(); });
    // False on the first call, and after a frame whose drawing failed, so only frames drawn to the
    // end are presented and counted.
    if (std::exchange(_isFrameInFlight, false)) {
        _gpu->Present();
        ++_framesCounted;
    }
    Guarded(nullptr, [&] {
        // Straight into the window where it has the screen's size, sparing a copy of every pixel.
        if (_gpu->WindowPixels() == glm::ivec2(_engine.Screen().Size())) {
            drawer.Draw(RenderTarget::Window(*_gpu));
        } else {
            drawer.Draw().CopyToWindow();
        }
        drawer.Flush();
        // Comes last, so that an exception while drawing leaves the flag false.
        _isFrameInFlight = true;
    });
    // Averages over at least a second: 59 frames in 1.02 seconds give a rate of about 57.8. Both
    // counts then start again from zero.
    if (_secondsCounted >= 1) {
        _engine.Time().DrawRate =
            static_cast<float>(std::exchange(_framesCounted, 0) / std::exchange(_secondsCounted, 0));
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    Input& input = _engine.System<Input>();
    switch (event.type) {
        case SDL_QUIT:
            return _engine.RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event);
        case SDL_TEXTINPUT:
            return input.QueueText(event.text.text);
        case SDL_SENSORUPDATE:
            // SDL reports metres per second squared, so the division turns it into multiples of
            // gravity, and a device at rest reads a length of about 1.
            return input.SetAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                         SDL_STANDARD_GRAVITY);
        case SDL_KEYDOWN:
            for (const auto& [code, key] : KeyCodes) {
                if (code == event.key.keysym.sym) {
                    input.QueueKey(key);
                }
            }
    }
}

void GameWindow::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return _engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return _engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return _engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _engine.System<Input>().QueueCancel();
            return _engine.SetFocused(false);
    }
}

// The left button acts as a finger with the id MouseId. Movement is queued whether or not the
// button is held, and buttons other than left and middle are ignored.
void GameWindow::HandleMouse(const SDL_Event& event) {
    Input& input = _engine.System<Input>();
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEMOTION) {
        input.QueueTouchMove(Input::MouseId, FromPoints(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.QueueWheel(FromPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        input.QueueMiddleButton(isDown);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = FromPoints(event.button.x, event.button.y);
        isDown ? input.QueueTouchDown(Input::MouseId, position) : input.QueueTouchUp(Input::MouseId, position);
    }
}

void GameWindow::HandleTouch(const SDL_Event& event) {
    // A touch pad reports fingers too, but they are not places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    Input& input = _engine.System<Input>();
    // SDL gives fingers as fractions of the window from its top left corner. On a screen of 400 by
    // 800, (0.25, 0.1) becomes (100, 720).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * _engine.Screen().Size();
    if (event.type == SDL_FINGERDOWN) {
        input.QueueTouchDown(event.tfinger.fingerId, position);
    } else if (event.type == SDL_FINGERUP) {
        input.QueueTouchUp(event.tfinger.fingerId, position);
    } else {
        input.QueueTouchMove(event.tfinger.fingerId, position);
    }
}

// Mouse positions come in window points, which may be larger than pixels. With a window of 400 by
// 300 points and a screen of 800 by 600, (100, 75) is flipped to (100, 225) and scaled to (200,
// 450).
Vec2 GameWindow::FromPoints(int x, int y) const {
    glm::ivec2 points(1);
    SDL_GetWindowSize(_gpu->NativeWindow(), &points.x, &points.y);
    return Vec2(x, points.y - y) / Vec2(points) * _engine.Screen().Size();
}

void GameWindow::FollowWindowSize() {
    // A window without any pixels counts as 1 by 1, so the screen never has a size of zero.
    const glm::ivec2 pixels = glm::max(_gpu->WindowPixels(), 1);
    _engine.Screen().Width = pixels.x;
    _engine.Screen().Height = pixels.y;
}

// Runs after the steps, which may have changed whether text is wanted, and calls SDL only when its
// state differs.
void GameWindow::FollowTextInput() {
    const bool isWanted = _engine.System<Input>().IsTextWanted();
    if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace cr
