#pragma once

#include <string_view>

#include "sound_signal.h"

namespace cr {

// Raw material. The same seed gives the same noise on every machine.
Signal Noise(double seconds, unsigned seed);
Signal Sine(double seconds, const Curve& hertz);
Signal Buzz(double seconds, const Curve& hertz);  // every harmonic that fits, as in a sawtooth

// Pitched instruments; `seconds` is how long the note is held.
using Instrument = Signal (*)(double hertz, double seconds);
Signal Piano(double hertz, double seconds);
Signal Vibraphone(double hertz, double seconds);
Signal UprightBass(double hertz, double seconds);
Signal Horn(double hertz, double seconds);
Signal Bell(double hertz, double seconds);

// Percussion.
Signal Thump(double hertz, double decay);
Signal Knock(double hertz);
Signal Clink(double hertz, double decay);
Signal Hiss(double hertz, double decay, unsigned seed);
Signal Whoosh(double seconds, double fromHertz, double toHertz);
Signal Cymbal(double decay, unsigned seed);

// Plays a score such as "D4+F4:2 -:1 Bb3 A3:0.5": notes or chords, `-` for a rest, and a length in beats that
// holds until the next one is given. With `swing` the off-beat eighths come late.
Signal Play(Instrument instrument, std::string_view score, double beatSeconds, bool swing = false);

// Where a position in beats falls when it is swung.
double Swung(double beat);

}  // namespace cr
