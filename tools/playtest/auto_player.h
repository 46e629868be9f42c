#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>

#include "playtest/play_driver.h"

namespace cr {

class ScrollView;

// A plain greedy player who only taps, and spends no gems, real money or time on ads. It follows a lesson's pointer
// while one shows, accepts, claims and buys whatever a window offers for what the game pays (a price in gems that reads
// "free" included), scrolls a window's list to its end before it closes the window, and otherwise taps the city's
// buildings and the buttons over it in turn, so that each opens its window. It raises its heroes, leads a raid with
// the strongest one when the window shows the crew the stronger, taps what a "go" button flew the camera to, and takes
// a worker off a business when a raid or the business of the quest at hand needs one with no job.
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
    void Scroll(const ScrollView& list);

    PlayDriver& _driver;
    std::ostream* _journal;
    // How often each control was pressed since the last tap on the city: a control that keeps its place after three
    // presses does nothing more for the player, even in a window opened again.
    std::unordered_map<std::string, int> _presses;
    // The same for the spots that a lesson's pointer stood on, until a window is closed or the city tapped.
    std::unordered_map<uint64_t, int> _pointerPresses;
    size_t _next = 0;
    // Looks before tapping what a "go" button flew the camera to: a tap from now, with no window in the way.
    int _wentTo = 0;
    // A fight that the crew would win, or the business of a quest, waits for a worker with no job; from taking one off
    // a business until it is used.
    bool _wantsFreeHand = false;
    bool _keepsHandFree = false;
    // The hand is freed for the quest's business, named here, and is not taken off that business itself: a raid in
    // between may use the worker, but does not release it.
    bool _freesHandForQuest = false;
    std::string _questBusiness;
    // The window in front was opened from the quest's line.
    bool _fromQuest = false;
};

}  // namespace cr
