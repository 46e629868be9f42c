/*
 * Makes sound from nothing but sines and seeded noise. Noise, Sine and Buzz are the sources; Ring
 * sums dying sines into struck tones, and the instruments and percussion shape these with
 * envelopes and filters. Play reads a score, turns names into pitches with PitchOf and calls the
 * instrument once for each note of a chord. No state outlives a call, so the same arguments give
 * the same signal.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>

namespace cr {
namespace {

// Just below half the sample rate. A partial above that half would fold back as a false lower
// tone, so Ring and Buzz leave out what lies higher than this.
constexpr double HighestPartial = SampleRate * 0.42;

// Ratio multiplies the pitch of the note, Level is the share in the sum, and Decay is handed to
// Strike. Ratios slightly off whole numbers give the stiffness of strings and metal.
struct Partial {
    double Ratio;
    double Level;
    double Decay;
};

// A struck body: each partial dies away at its own rate.
Signal Ring(double hertz, double seconds, std::initializer_list<Partial> partials) {
    Signal sum;
    for (const Partial& partial : partials) {
        if (hertz * partial.Ratio < HighestPartial) {
            sum.Add(0, Sine(seconds, Steady(hertz * partial.Ratio)).Strike(0.001, partial.Decay), partial.Level);
        }
    }
    return sum;
}

// Expects a capital letter, an optional # or b, and an octave of one digit. The place of the
// letter in the string is its semitone above C, with the spaces standing for the black keys. "Bb3"
// gives 11 - 1 = 10, hence 440 * 2^(-1 + 1/12), about 233 Hz; "A4" gives 440.
double PitchOf(std::string_view note) {
    int semitone = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
    semitone += note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = note.back() - '0';
    return 440 * std::pow(2, octave - 4 + (semitone - 9) / 12.0);
}

}  // namespace

Signal Noise(double seconds, unsigned seed) {
    std::mt19937 bits(seed);
    // Scaled by hand to -1..1: the standard fixes the numbers of mt19937 but not those of its
    // distributions, which may differ between libraries.
    return {seconds, [&](double) { return static_cast<double>(bits()) / std::mt19937::max() * 2 - 1; }};
}

Signal Sine(double seconds, const Curve& hertz) {
    double phase = 0;
    // The phase is summed step by step, since sin(Turn * hertz(t) * t) would go off pitch as soon
    // as the curve moves. This relies on the samples being asked for once each, in order.
    return {seconds, [&](double t) { return std::sin(phase += Turn * hertz(t) / SampleRate); }};
}

Signal Buzz(double seconds, const Curve& hertz) {
    double phase = 0;
    return {seconds, [&](double t) {
                const double pitch = hertz(t);
                phase += Turn * pitch / SampleRate;
                double sum = 0;
                // Levels fall as 1/n, with a taper that reaches zero at the limit, so that
                // harmonics do not click in or out as the pitch glides. The pitch must stay above
                // zero, or the loop finds no end.
                for (int harmonic = 1; harmonic * pitch < HighestPartial; ++harmonic) {
                    sum += std::sin(phase * harmonic) / harmonic * (1 - harmonic * pitch / HighestPartial);
                }
                return sum / 2;
            }};
}

Signal Piano(double hertz, double seconds) {
    Signal strings;
    // Two strings 0.14% apart beat slowly against each other, at 440 Hz about 0.6 times a second.
    for (double detune : {0.9993, 1.0007}) {
        strings.Add(0,
                    Ring(hertz * detune, seconds + 0.12,
                         {{1, 1, 1.3},
                          {2.001, 0.55, 0.8},
                          {3.004, 0.28, 0.5},
                          {4.01, 0.18, 0.35},
                          {5.02, 0.09, 0.25},
                          {6.035, 0.05, 0.16},
                          {8.08, 0.03, 0.08}}),
                    0.3);
    }
    // The fade fits the 0.12 seconds added above, so the note dies away after it is let go and not
    // while it is held.
    return strings.Fade(0.004, 0.12);
}

Signal Vibraphone(double hertz, double seconds) {
    return Ring(hertz, seconds + 0.3, {{1, 0.8, 1.4}, {4, 0.2, 0.28}, {10, 0.04, 0.05}})
        .Shape([](double t) { return 0.86 + 0.14 * std::cos(Turn * 4.6 * t); })
        .Fade(0.003, 0.32);
}

// Rich in overtones, so that the line carries on a speaker too small for its fundamentals.
Signal UprightBass(double hertz, double seconds) {
    return Ring(hertz, seconds + 0.03,
                {{1, 0.6, 0.7}, {2, 0.45, 0.4}, {3, 0.25, 0.25}, {4, 0.14, 0.16}, {5, 0.08, 0.1}, {7, 0.04, 0.05}})
        .Add(0, Hiss(700, 0.012, 3), 0.15)
        .Fade(0.007, 0.07);
}

Signal Horn(double hertz, double seconds) {
    const auto pitch = [=](double t) {
        // The note starts 3% flat and slides up within a few hundredths of a second; the vibrato
        // grows in over 0.4 seconds, so short notes stay almost straight.
        const double scoop = 0.03 * std::exp(-t / 0.025);
        const double vibrato = 0.007 * std::min(t / 0.4, 1.0) * std::sin(Turn * 5.5 * t);
        return hertz * (1 - scoop + vibrato);
    };
    // The cutoff opens from 1.5 times the pitch to about 5.3 times in 0.05 seconds, then sinks
    // back, which gives the brassy attack.
    const auto brightness = [=](double t) { return hertz * (1.5 + 4 * std::min(t / 0.05, 1.0) * std::exp(-t / 0.9)); };
    return Buzz(seconds + 0.04, pitch).LowPass(brightness, 1.3).Fade(0.02, 0.07);
}

Signal Bell(double hertz, double seconds) {
    return Ring(hertz, seconds + 0.7, {{1, 0.7, 0.22}, {2, 0.2, 0.14}, {3.01, 0.1, 0.08}, {5.4, 0.05, 0.03}})
        .Fade(0.001, 0.3);
}

Signal Thump(double hertz, double decay) {
    // The pitch drops from 2.4 times `hertz`, so 110 starts at 264 Hz; the fall is what makes it a
    // thump and not a tone.
    return Sine(decay * 6, Glide(hertz * 2.4, hertz, decay)).Strike(0.001, decay);
}

Signal Knock(double hertz) {
    return Ring(hertz, 0.14, {{1, 0.8, 0.022}, {2.3, 0.4, 0.012}, {3.9, 0.2, 0.006}})
        .Add(0, Hiss(hertz * 3, 0.004, 1), 0.4);
}

Signal Clink(double hertz, double decay) {
    return Ring(hertz, decay * 6, {{1, 0.6, decay}, {1.51, 0.3, decay * 0.7}, {2.37, 0.2, decay * 0.5}});
}

Signal Hiss(double hertz, double decay, unsigned seed) {
    // A band-pass takes away an amount of loudness that depends on the band, so the peak is set
    // anew and the callers' levels mean the same at any pitch.
    return Noise(decay * 6, seed).BandPass(Steady(hertz), 0.8).Strike(0.001, decay).Normalize(1);
}

Signal Whoosh(double seconds, double fromHertz, double toHertz) {
    return Noise(seconds, 7).BandPass(Glide(fromHertz, toHertz, seconds), 2).Swell().Normalize(1);
}

Signal Cymbal(double decay, unsigned seed) {
    const Signal wash = Noise(decay * 6, seed);
    // The filters work on copies, because all the bands below need the same untouched noise.
    Signal metal = Signal(wash).HighPass(Steady(6000)).Shape(Steady(0.25));
    for (double hertz : {3150, 4370, 5210, 6480, 7730}) {
        metal.Add(0, Signal(wash).BandPass(Steady(hertz), 45));
    }
    return metal.Strike(0.001, decay).Normalize(1);
}

double Swung(double beat) {
    const double within = beat - std::floor(beat);
    // Whole beats stay where they are and the half moves furthest: 0.5 becomes 0.65 and 0.25
    // becomes 0.325. Time never runs backwards, so the notes keep their order.
    return beat + 0.3 * std::min(within, 1 - within);
}

Signal Play(Instrument instrument, std::string_view score, double beatSeconds, bool swing) {
    const auto timeOf = [=](double beat) { return (swing ? Swung(beat) : beat) * beatSeconds; };
    std::istringstream words{std::string(score)};
    Signal phrase;
    double beat = 0;
    double length = 1;
    // The step is in the loop's head so that a rest, which leaves by `continue`, still takes up
    // its time. In "D3 -:0.4 Bb2:1.6" the last note starts at beat 1.4.
    for (std::string word; words >> word; beat += length) {
        const size_t colon = word.find(':');
        if (colon != std::string::npos) {
            length = std::stod(word.substr(colon + 1));
        }
        if (word[0] == '-') {
            continue;
        }
        // No two notes are struck equally hard.
        const double touch = 0.9 + 0.1 * std::cos(beat * 7.3);
        // Without a colon the end is npos, and substr then takes the whole word.
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            // Both ends are swung before the length is taken, so of two eighths the first lasts
            // 0.65 of a beat and the second 0.35, with no gap or overlap.
            phrase.Add(timeOf(beat), instrument(PitchOf(note), timeOf(beat + length) - timeOf(beat)), touch);
        }
    }
    return phrase;
}

}  // namespace cr
