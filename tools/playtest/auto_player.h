#pragma once

#include <cstdint>
#include <unordered_map>

#include "playtest/play_driver.h"

namespace cr {

// A plain greedy player who only taps. It follows a lesson's pointer while one shows, accepts, claims and buys whatever
// a window offers, closes a window once it has nothing left to take there, and otherwise taps the city's buildings and
// the buttons over it in turn, so that each opens its window.
class AutoPlayer {
public:
    explicit AutoPlayer(PlayDriver& driver) : _driver(driver) {}

    void Play(double seconds);

private:
    // One tap, or none when nothing can be tapped. Answers whether it tapped.
    bool Act();
    void Press(const Sighting& sighting);

    PlayDriver& _driver;
    // How often each control was pressed since the last tap on the city: a control that keeps its place after three
    // presses does nothing more for the player.
    std::unordered_map<uint64_t, int> _presses;
    // The same for the spots that a lesson's pointer stood on, until a window is closed or the city tapped.
    std::unordered_map<uint64_t, int> _pointerPresses;
    size_t _next = 0;
};

}  // namespace cr
