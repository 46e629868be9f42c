#pragma once

#include <cstdint>
#include <ostream>
#include <unordered_map>

#include "playtest/play_driver.h"

namespace cr {

// A plain greedy player who only taps, and spends no gems, real money or time on ads. It follows a lesson's pointer
// while one shows, accepts, claims and buys whatever a window offers for what the game pays, closes a window once it
// has nothing left to take there, and otherwise taps the city's buildings and the buttons over it in turn, so that
// each opens its window.
class AutoPlayer {
public:
    // With a journal, each button that it takes in a window is written there as a line: the seconds since the game
    // started, the scene in play, and the button's name and words.
    explicit AutoPlayer(PlayDriver& driver, std::ostream* journal = nullptr) : _driver(driver), _journal(journal) {}

    void Play(double seconds);
    // A player who wants back to the city: follows a lesson's pointer, closes what is open and takes what a window
    // will not let go of without, until the HUD's settings button can be tapped. Answers whether it could in time.
    bool Leave(double seconds);

private:
    // One tap. Answers whether it was on something that can be tapped, rather than on the middle of the screen.
    // While leaving, a window's close button comes before its offers, and the city is left alone.
    bool Act(bool isLeaving = false);
    void Press(const Sighting& sighting);

    PlayDriver& _driver;
    std::ostream* _journal;
    // How often each control was pressed since the last tap on the city: a control that keeps its place after three
    // presses does nothing more for the player.
    std::unordered_map<uint64_t, int> _presses;
    // The same for the spots that a lesson's pointer stood on, until a window is closed or the city tapped.
    std::unordered_map<uint64_t, int> _pointerPresses;
    size_t _next = 0;
};

}  // namespace cr
