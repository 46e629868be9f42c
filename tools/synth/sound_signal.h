#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace cr {

inline constexpr int SampleRate = 22050;
inline constexpr double Turn = 2 * std::numbers::pi;

// A value over time, in seconds from the start of the signal.
using Curve = std::function<double(double)>;

Curve Steady(double value);
// From one value to another in equal ratios, which is how pitch is heard; stays there afterwards.
Curve Glide(double from, double to, double seconds);

// A stretch of mono sound. Operations change it in place and return it, so that a recipe reads as one chain.
class Signal {
public:
    Signal() = default;
    Signal(double seconds, const Curve& wave);

    const std::vector<double>& Samples() const { return _samples; }
    double Seconds() const;
    double Peak() const;
    double Loudness() const;  // root mean square

    // Mixes another signal in, growing to hold it.
    Signal& Add(double at, const Signal& other, double gain = 1);

    // Level.
    Signal& Shape(const Curve& gain);
    Signal& Strike(double attack, double decay);  // a linear rise, then 1/e every `decay` seconds
    Signal& Fade(double in, double out);
    Signal& Swell();  // one smooth hump over the whole length
    Signal& Drive(double amount);
    Signal& Normalize(double peak);

    // Colour; cut-offs are in hertz.
    Signal& LowPass(const Curve& cutoff, double resonance = 0.7);
    Signal& BandPass(const Curve& centre, double resonance = 1);
    Signal& HighPass(const Curve& cutoff, double resonance = 0.7);
    Signal& Reverb(double wet, double seconds);

    // Endings. `Loop` folds whatever rings past the length back onto the start, which leaves no seam.
    Signal& TrimSilence();
    Signal& Loop(double seconds);

private:
    enum class Band { Low, Middle, High };
    Signal& Filter(Band band, const Curve& frequency, double resonance);

    std::vector<double> _samples;
};

}  // namespace cr
