/*
 * Builds the one-shot sounds by layering the instruments' signals: Add places a layer at a time in
 * seconds with a level, and filters, drive and reverb then work on all that has been added so far,
 * so the order of a chain matters. The small recipes at the top hold what several sounds share or
 * what takes a loop to build. InterfaceSounds and StreetSounds put the results into named lists.
 * Random numbers come from fixed seeds and the wobbles from sines of the index, so each run gives
 * the same sounds.
 */
#include <cmath>

#include "instruments.h"
#include "recipes.h"

namespace cr {
namespace {

// Small metal pieces landing one after another.
Signal Scatter(int count, double seconds, double hertz) {
    Signal pieces;
    for (int i = 0; i < count; ++i) {
        // The sine shifts a piece by at most 0.35 of the spacing, so the order holds and the first
        // lands exactly at 0. With six pieces in 0.28 seconds the spacing is 0.047, and the second
        // lands at 0.058 instead of 0.047.
        const double at = seconds * (i + 0.35 * std::sin(i * 2.4)) / count;
        // Pitch strays up to 22% either way, and the level sinks from 1 to 0.5 at the last of six.
        pieces.Add(at, Clink(hertz * (1 + 0.22 * std::sin(i * 5.1)), 0.04), 1 - 0.6 * i / count);
    }
    return pieces;
}

// The fifth note starts at 0.2 seconds and rings on, so callers add this as a tail over the end of
// another sound.
Signal Sparkle() {
    return Play(Bell, "C6 F6 A6 C7 F7", 0.05);
}

Signal Hammering() {
    // Wood, metal and weight struck at the same instant, heard as one blow.
    const Signal blow = Knock(330).Add(0, Clink(1900, 0.02), 0.4).Add(0, Thump(110, 0.03), 0.6);
    return Signal().Add(0, blow, 0.8).Add(0.17, blow, 0.7).Add(0.34, blow);
}

// Seven teeth climb from 1100 to 1460 Hz, the last at 0.21 seconds, just ahead of the bell that
// car_upgrade adds at 0.28.
Signal Ratchet() {
    Signal teeth;
    for (int i = 0; i < 7; ++i) {
        teeth.Add(i * 0.035, Knock(1100 + i * 60));
    }
    return teeth;
}

// `crashAt` is in seconds, not beats, and must be worked out from the score to hit its last chord.
// In business_open three notes of one beat at 0.1 seconds each put it at 0.3; a change of score or
// tempo must move it too.
Signal Fanfare(std::string_view score, double beatSeconds, double crashAt) {
    return Play(Horn, score, beatSeconds)
        .Add(crashAt, Cymbal(0.25, 4), 0.5)
        .Add(crashAt, Thump(87, 0.12), 0.8)
        .Reverb(0.3, 0.9);
}

Signal Motor(double seconds, const Curve& hertz) {
    // The level beats 21 times a second between 0.5 and 1, like the strokes of an engine.
    return Buzz(seconds, hertz)
        .Shape([](double t) { return 0.75 + 0.25 * std::sin(Turn * 21 * t); })
        .LowPass(Steady(650), 1.5)
        .Drive(2)
        .Fade(0.05, seconds / 2);
}

// A few syllables of wordless talk.
Signal Mumble(double hertz) {
    Signal talk;
    double at = 0;
    // The first pair is spelt out because the type of the list is deduced from it; with bare
    // braces alone this would not compile.
    for (auto [tune, vowel] : {std::pair{1.0, 600.0}, {1.2, 850.0}, {1.05, 480.0}, {0.88, 700.0}}) {
        // One throat is filtered twice, each time from a copy: around the vowel and, more softly,
        // around 2.3 times it, so 600 Hz also sounds at 1380. The two bands together make it
        // resemble a voice.
        const Signal throat = Buzz(0.1, Glide(hertz * tune, hertz * tune * 0.93, 0.1));
        talk.Add(at, Signal(throat)
                         .BandPass(Glide(vowel * 0.6, vowel, 0.04), 3)
                         .Add(0, Signal(throat).BandPass(Steady(vowel * 2.3), 5), 0.6)
                         .Fade(0.015, 0.04));
        // A syllable lasts 0.1 seconds, which leaves a gap of 0.01 before the next.
        at += 0.11;
    }
    return talk;
}

// All lengths follow from `decay`: at 0.03 the noise lasts 0.18 seconds and its cutoff falls from
// 7000 to 500 Hz within the first 0.09. `hertz` sets only the thump beneath, so a lower one makes
// a heavier gun.
Signal Gunshot(double hertz, double decay, unsigned seed) {
    return Noise(decay * 6, seed)
        .LowPass(Glide(7000, 500, decay * 3))
        .Strike(0.0005, decay)
        .Add(0, Thump(hertz, decay * 0.8), 0.7)
        .Drive(2);
}

Signal Burst() {
    Signal shots;
    for (unsigned i = 0; i < 4; ++i) {
        // A seed for each shot keeps the four from being exact copies. A shot lasts 0.12 seconds,
        // longer than the 0.085 between them, so they overlap.
        shots.Add(i * 0.085, Gunshot(150, 0.02, 20 + i));
    }
    return shots;
}

// The slap of noise sits at nine times the pitch of the thump, so 115 Hz brings a hiss at 1035 Hz.
Signal Punch(double hertz, unsigned seed) {
    return Thump(hertz, 0.035).Add(0, Hiss(hertz * 9, 0.018, seed), 0.7).Drive(1.8);
}

}  // namespace

// Layers that fall on a note have their time worked out from the score. The sparkle of
// stage_complete comes at 0.24, after three beats of 0.08, and the piano of defeat at 0.84, after
// three of 0.28.
std::vector<Sound> InterfaceSounds() {
    return {
        {"click", 0.32, Knock(720)},
        {"click_release", 0.2, Knock(960)},
        {"denied", 0.28, Play(Horn, "D3 -:0.4 Bb2:1.6", 0.08)},
        {"window_open", 0.24, Whoosh(0.18, 500, 2200).Add(0.11, Knock(620), 0.8)},
        {"window_close", 0.2, Whoosh(0.16, 1800, 450).Add(0.1, Knock(440), 0.6)},
        {"speech", 0.25, Sine(0.12, Glide(420, 900, 0.06)).Strike(0.004, 0.03)},
        {"voice_low", 0.3, Mumble(105)},
        {"voice_mid", 0.3, Mumble(150)},
        {"voice_high", 0.3, Mumble(245)},
        {"coins", 0.3, Scatter(6, 0.28, 2700)},
        {"pickup", 0.28, Play(Bell, "C6 F6", 0.06)},
        {"cash_register", 0.4,
         Knock(400)
             .Add(0.04, Hiss(2500, 0.02, 2), 0.5)
             .Add(0.1, Clink(2093, 0.18))
             .Add(0.14, Scatter(5, 0.25, 3100), 0.4)},
        {"build", 0.42, Hammering().Reverb(0.2, 0.4)},
        {"upgrade", 0.3, Play(Vibraphone, "F5 C6", 0.055).Add(0, Knock(520), 0.5)},
        {"stage_complete", 0.42, Play(Vibraphone, "F4 A4 C5 F5+A5:5", 0.08).Add(0.24, Sparkle(), 0.4).Reverb(0.3, 0.8)},
        {"business_open", 0.5, Fanfare("C4 F4 A4 F4+A4+C5:5", 0.1, 0.3)},
        {"level_up", 0.5, Fanfare("F4 G4 A4 C5 A4+C5+F5:6", 0.08, 0.32).Add(0.32, Sparkle(), 0.5)},
        {"quest_ready", 0.36, Play(Vibraphone, "A5 C6 A5+F6:4", 0.1).Reverb(0.3, 0.8)},
        {"quest_claim", 0.38, Thump(120, 0.04).Add(0.05, Sparkle(), 0.7).Add(0.1, Scatter(5, 0.3, 2700), 0.4)},
        {"reward", 0.32,
         Sine(0.08, Glide(350, 800, 0.05)).Strike(0.003, 0.025).Add(0.03, Play(Bell, "A5+F6", 0.1), 0.5)},
        {"chest_open", 0.48,
         Knock(260)
             .Add(0.06, Buzz(0.3, Glide(45, 110, 0.3)).BandPass(Glide(700, 1300, 0.3), 6).Swell().Normalize(0.35))
             .Add(0.34, Thump(100, 0.05))
             .Add(0.36, Play(Bell, "F5 A5 C6 E6 G6 A6 C7", 0.055), 0.6)
             .Reverb(0.35, 0.9)},
        {"hero_unlock", 0.55,
         Whoosh(0.4, 300, 3000)
             .Add(0.25, Fanfare("D4+A4:2 D4+A4:1 F4+C5:2 D4+F#4+A4+D5:8", 0.09, 0.45))
             .Add(0.7, Sparkle(), 0.6)},
        {"car_merge", 0.45,
         Whoosh(0.2, 400, 2500).Add(0.14, Thump(95, 0.06)).Add(0.14, Clink(620, 0.09)).Add(0.24, Sparkle(), 0.6)},
        {"car_upgrade", 0.4, Ratchet().Add(0.28, Play(Bell, "F5 C6", 0.08))},
        {"car_start", 0.36,
         Knock(180).Add(0.1, Motor(1.4, [](double t) { return 42 + 45 * t + 14 * std::sin(t * 7); }), 0.8)},
        {"map_open", 0.26,
         Whoosh(0.14, 1500, 4000).Add(0.09, Whoosh(0.2, 4200, 1800), 0.8).Add(0.24, Hiss(2800, 0.015, 5))},
        {"repaint", 0.38, Whoosh(0.3, 900, 2600).Add(0.25, Whoosh(0.3, 2600, 900)).Add(0.5, Sparkle(), 0.8)},
        {"victory", 0.58,
         Fanfare("A3+C4 C4+F4 F4+A4 A4+C5:2 F4+A4:1 Ab4+B4 F3+A4+D5+F5:7", 0.125, 0.875).Add(0.9, Sparkle(), 0.6)},
        {"defeat", 0.42,
         Play(Horn, "A3 F3 E3 D3+F3:3.5", 0.28).Add(0.84, Play(Piano, "D2+A2", 1), 0.6).Reverb(0.3, 0.9)},
    };
}

// The three punches differ in pitch and seed, so that blows in a row do not sound alike. The siren
// swings between 450 and 830 Hz every 1.3 seconds, and its 2.6 seconds make two whole swings.
std::vector<Sound> StreetSounds() {
    return {
        {"pistol", 0.36, Gunshot(170, 0.03, 11).Reverb(0.25, 0.5)},
        {"tommy_gun", 0.32, Burst().Reverb(0.25, 0.5)},
        {"shotgun", 0.44, Gunshot(80, 0.075, 12).Add(0.4, Knock(800), 0.3).Add(0.5, Knock(600), 0.3).Reverb(0.3, 0.6)},
        {"swing", 0.2, Whoosh(0.18, 400, 1500)},
        {"punch_1", 0.3, Punch(115, 13)},
        {"punch_2", 0.3, Punch(140, 14)},
        {"punch_3", 0.3, Punch(95, 15)},
        {"metal_hit", 0.36, Clink(430, 0.06).Add(0, Clink(1170, 0.04), 0.6).Add(0, Punch(110, 16), 0.7)},
        {"knockout", 0.32, Sine(0.3, Glide(700, 190, 0.3)).Fade(0.02, 0.1).Add(0.28, Punch(75, 17), 2.5)},
        {"explosion", 0.6, Gunshot(48, 0.25, 18).Add(0.35, Scatter(7, 0.7, 1300), 0.12).Reverb(0.3, 0.9)},
        {"perk", 0.34, Whoosh(0.3, 400, 3000).Add(0.12, Play(Bell, "D5 A5 D6", 0.06))},
        {"car_horn", 0.24, Play(Horn, "F4+A4 -:0.5 F4+A4:2.2", 0.11).Drive(3).LowPass(Steady(2200))},
        {"siren", 0.24,
         Buzz(2.6, [](double t) { return 640 - 190 * std::cos(Turn * t / 1.3); })
             .LowPass(Steady(1500))
             .Fade(0.3, 0.9)
             .Reverb(0.4, 0.8)},
    };
}

}  // namespace cr
