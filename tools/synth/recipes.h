#pragma once

#include <string>
#include <vector>

#include "sound_signal.h"

namespace cr {

// One file of content/sounds. Its peak is its place in the mix: the game plays every sound at full volume.
struct Sound {
    std::string Name;
    double Peak;
    Signal Wave;
};

// Sounds that play once.
std::vector<Sound> InterfaceSounds();
std::vector<Sound> StreetSounds();

// Sounds whose end runs into their start.
std::vector<Sound> LoopedSounds();

}  // namespace cr
