#pragma once

#include <memory>
#include <string>

#include "engine/frame/engine.h"

union SDL_Event;

namespace cr {

class Gpu;

// The real window: feeds the player's input to the engine, steps it in real time and shows the frames.
class GameWindow {
public:
    // Throws GpuError when there is no display.
    GameWindow(Engine& engine, const std::string& title);
    ~GameWindow();

    // Returns after the engine's Quit, when the window is closed, a signal asks for it, or the game does.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    Vec2 FromPoints(int x, int y) const;
    void FollowWindowSize();
    void FollowTextInput();
    // Runs the steps that this much real time calls for, and tells whether there were any.
    bool Advance(double seconds);
    void Show();

    Engine& _engine;
    std::shared_ptr<Gpu> _gpu;
    double _owedSeconds = 0;
    double _secondsCounted = 0;
    int _framesCounted = 0;
    bool _isFrameInFlight = false;  // drawn, but not yet shown
};

}  // namespace cr
