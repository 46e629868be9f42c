/*
 * Builds the sounds that repeat without a seam. Music lays three scores and the brushes over the
 * same 64 beats, so each part must fill exactly Bars bars; City and the spray rest on noise that
 * Bed fades at both ends. Layers and reverb are added before Loop, which comes last and sets the
 * length. Noise for a bed is made one second longer than its loop, the overlap that Bed fades.
 */
#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace cr {
namespace {

constexpr int Bars = 16;
constexpr double Beat = 60.0 / 105;

// Sixteen bars in D minor, four to a line:
//   Dm7    Dm7  Gm7    Gm7
//   Em7b5  A7   Dm6    D7
//   Gm7    C7   Fmaj7  Bbmaj7
//   Em7b5  A7   Dm6    A7
constexpr std::string_view BassLine = R"(
    D2 F2 A2 C3       D3 C3 A2 Ab2     G2 A2 Bb2 D3      G2 Bb2 A2 F2
    E2 G2 Bb2 G2      A2 G2 E2 C#2     D2 F2 A2 B2       D3 C3 A2 F#2
    G2 Bb2 D3 B2      C3 Bb2 G2 E2     F2 A2 C3 A2       Bb2 A2 G2 F2
    E2 G2 Bb2 Ab2     A2 C#3 A2 E2     D2 F2 A2 Bb2      A2 G2 E2 Eb2)";

// Each line fills two bars. The lengths of the first add up to 2 + 1 + 0.5 + 2 + 1 + 1.5 = 8
// beats, and a line that adds up to anything else would shift the rest of the tune against the
// other parts.
constexpr std::string_view Melody = R"(
    -:0.5 A4 D5 F5 E5:1 D5:0.5 A4:2     -:1 Ab4:0.5 A4 C5
    Bb4:1.5 D5:0.5 F5:1 E5:0.5 D5:2.5   -:2
    -:0.5 G4 Bb4 D5 E5:1 D5:0.5 C#5:2   Bb4:0.5 A4:1 G4:0.5 E4
    F4:1 A4:0.5 D5:2.5                  -:1.5 A4:0.5 C5 D5 F#5 A5
    G5:1.5 F5:0.5 D5:1 Bb4:0.5 E5:2     -:0.5 D5 E5 G5 E5
    F5:1.5 E5:0.5 C5:1 A4:0.5 D5:2.5    -:0.5 F5 E5 D5
    Bb4:1 D5:0.5 G5:1.5 F5:0.5 E5:1.5   C#5:0.5 Bb4 A4 G4 F4 E4
    D4:0.5 F4 A4 D5:3.5                 -:3)";

// One chord a bar, in the order of the chart above.
constexpr std::string_view Voicings[Bars] = {"F3+A3+C4+E4",  "F3+A3+C4+E4",   "F3+Bb3+D4",   "F3+A3+Bb3+D4",
                                             "G3+Bb3+D4+E4", "G3+Bb3+C#4+E4", "F3+A3+B3+E4", "F#3+A3+C4+D4",
                                             "F3+Bb3+D4",    "E3+Bb3+D4",     "E3+A3+C4",    "F3+A3+D4",
                                             "G3+Bb3+D4+E4", "G3+C#4+E4",     "F3+A3+B3+E4", "G3+A3+C#4+F4"};

// The piano answers itself: on the beat in one bar, off it in the next.
Signal Comping() {
    std::string score;
    for (int bar = 0; bar < Bars; ++bar) {
        const std::string chord(Voicings[bar]);
        // Both patterns add up to four beats: 1 + 0.5 + 0.5 + 2 and 0.5 + 0.5 + 1 + 1.5 + 0.5.
        // Lengths are written out each time because Play would otherwise carry the last one into
        // the next bar.
        score += bar % 2 == 0 ? chord + ":1 -:0.5 " + chord + ":0.5 -:2 "
                              : "-:0.5 " + chord + ":0.5 -:1 " + chord + ":1.5 -:0.5 ";
    }
    return Play(Piano, score, Beat, true);
}

Signal Brushes() {
    Signal kit;
    for (unsigned beat = 0; beat < Bars * 4; ++beat) {
        // The seeds start a hundred apart for each layer and `beat` stays below 64, so no two
        // strokes share their noise.
        kit.Add(beat * Beat, Cymbal(0.16, beat), 0.5);
        kit.Add(beat * Beat, Noise(Beat, 100 + beat).BandPass(Steady(3200)).Swell(), 0.13);
        // Beats two and four of the bar, followed by a light stroke on the swung off-beat.
        if (beat % 2 == 1) {
            kit.Add(beat * Beat, Hiss(2300, 0.045, 200 + beat), 0.6);
            kit.Add(Swung(beat + 0.5) * Beat, Cymbal(0.1, 300 + beat), 0.33);
        }
        // The off-beat after the third beat of every fourth bar, a small push into the next line
        // of chords.
        if (beat % 16 == 14) {
            kit.Add(Swung(beat + 0.5) * Beat, Hiss(1700, 0.05, 400 + beat), 0.5);
        }
    }
    return kit;
}

// Fades a second's overlap at both ends with equal power, so that looped noise has no dip.
Signal Bed(Signal noise) {
    const double end = noise.Seconds();
    // Halfway through the overlap both ends stand at sin(45°) = 0.707, whose squares add up to 1.
    return noise.Shape([=](double t) { return std::sin(std::min({1.0, t, end - t}) * Turn / 4); });
}

Signal PassingCar(double seconds, double hertz, unsigned seed) {
    // Noise and engine both fall in pitch, as from a car that drives away; the second Swell makes
    // the passing more sudden.
    return Noise(seconds, seed)
        .BandPass(Glide(750, 380, seconds))
        .Add(0, Buzz(seconds, Glide(hertz, hertz * 0.8, seconds)).LowPass(Steady(260)), 0.25)
        .Swell()
        .Swell();
}

Signal Sparrow(double hertz) {
    const Signal chirp = Sine(0.07, Glide(hertz, hertz * 1.3, 0.07)).Swell();
    return Signal().Add(0, chirp).Add(0.12, chirp, 0.8).Add(0.3, chirp, 0.6);
}

Signal City() {
    constexpr double Seconds = 24;
    const Signal honk = Play(Horn, "F4+A4 -:0.6 F4+A4:2", 0.12).LowPass(Steady(900));
    // Only the steady noise goes through Bed; the cars, horn, bell and birds are laid over it at
    // their own times.
    return Bed(Noise(Seconds + 1, 1).LowPass(Steady(320)).HighPass(Steady(70)))
        .Add(0, Bed(Noise(Seconds + 1, 2).BandPass(Steady(1100), 0.6)), 0.08)
        .Add(1, PassingCar(7, 62, 3), 0.9)
        .Add(9.5, PassingCar(5, 78, 4), 0.6)
        .Add(16, PassingCar(9, 52, 5), 0.8)
        .Add(6.8, honk, 0.07)
        .Add(14.2, Play(Bell, "D6 D6", 0.22), 0.04)
        .Add(3.1, Sparrow(3100), 0.025)
        .Add(11, Sparrow(3500), 0.02)
        .Add(21.4, Sparrow(2900), 0.025)
        .Reverb(0.5, 1.4)
        .Loop(Seconds);
}

Signal Music() {
    // The bass joins after the reverb and so stays dry and clear. It needs no swing, since all its
    // notes fall on whole beats, which Swung leaves in place.
    return Signal()
        .Add(0, Play(Vibraphone, Melody, Beat, true), 0.62)
        .Add(0, Comping(), 0.3)
        .Add(0, Brushes(), 0.2)
        .Reverb(0.35, 1.3)
        .Add(0, Play(UprightBass, BassLine, Beat), 0.6)
        .Loop(Bars * 4 * Beat);
}

}  // namespace

std::vector<Sound> LoopedSounds() {
    return {
        {"music", 0.36, Music()},
        {"city", 0.09, City()},
        {"spray", 0.14, Bed(Noise(2.5, 6).BandPass(Steady(5200), 1.2)).Loop(1.5)},
    };
}

}  // namespace cr
