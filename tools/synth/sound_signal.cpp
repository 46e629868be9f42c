/*
 * Builds sounds as lists of samples and reworks them in place. Curves are evaluated at a sample's
 * time in seconds, so level changes go through `Shape` and tone changes through `Filter`, both
 * sample by sample. Reverb mixes a filtered copy of echoes back through `Add`. Order matters in a
 * chain: a step sees the length and level left by the one before.
 */
#include "sound_signal.h"

#include <algorithm>
#include <cmath>

namespace cr {
namespace {

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

double TimeOf(size_t index) {
    return static_cast<double>(index) / SampleRate;
}

// Echoes that lose their highs with each round and die away over `seconds`.
void AddEchoes(const std::vector<double>& dry, size_t delay, double seconds, std::vector<double>& wet) {
    // The gain for one round, chosen so that echoes fall to a thousandth after `seconds`. With 601
    // samples (27 ms) and one second it is about 0.83.
    const double feedback = std::pow(0.001, TimeOf(delay) / seconds);
    std::vector<double> line(delay);
    double damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // Until it is overwritten below, the slot holds what was stored `delay` samples ago, or
        // zero in the first round.
        double& slot = line[i % delay];
        wet[i] += slot;
        damped += 0.6 * (slot - damped);
        slot = dry[i] + damped * feedback;
    }
}

// An all-pass stage: thickens echoes without colouring them.
void Diffuse(std::vector<double>& samples, size_t delay) {
    std::vector<double> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        double& slot = line[i % delay];
        const double fed = samples[i] + 0.6 * slot;
        // Feeding back and subtracting with the same 0.6 is what keeps the gain equal at all
        // frequencies; change both together.
        samples[i] = slot - 0.6 * fed;
        slot = fed;
    }
}

}  // namespace

Curve Steady(double value) {
    return [=](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
    // Both ends must be non-zero and of one sign. From 200 to 800 over one second gives 400 at the
    // half.
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

Signal::Signal(double seconds, const Curve& wave) : _samples(SampleCount(seconds)) {
    for (size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] = wave(TimeOf(i));
    }
}

double Signal::Seconds() const {
    return TimeOf(_samples.size());
}

double Signal::Peak() const {
    double peak = 0;
    for (double sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Loudness() const {
    double energy = 0;
    for (double sample : _samples) {
        energy += sample * sample;
    }
    return std::sqrt(energy / static_cast<double>(_samples.size()));
}

Signal& Signal::Add(double at, const Signal& other, double gain) {
    const size_t start = SampleCount(at);
    _samples.resize(std::max(_samples.size(), start + other._samples.size()));
    for (size_t i = 0; i < other._samples.size(); ++i) {
        _samples[start + i] += other._samples[i] * gain;
    }
    return *this;
}

Signal& Signal::Shape(const Curve& gain) {
    for (size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] *= gain(TimeOf(i));
    }
    return *this;
}

Signal& Signal::Strike(double attack, double decay) {
    return Shape([=](double t) { return std::exp(-t / decay); }).Fade(attack, 0.01);
}

Signal& Signal::Fade(double in, double out) {
    // The time of the last sample, not the length, so that the fade reaches exactly zero there. It
    // needs at least one sample.
    const double end = TimeOf(_samples.size() - 1);
    return Shape([=](double t) { return std::min({1.0, t / in, (end - t) / out}); });
}

Signal& Signal::Swell() {
    const double seconds = Seconds();
    return Shape([=](double t) { return 0.5 - 0.5 * std::cos(Turn * t / seconds); });
}

Signal& Signal::Drive(double amount) {
    // Sets how far the peak reaches into the curve of tanh: 0.1 stays almost linear, while 3
    // flattens to about 0.995.
    Normalize(amount);
    for (double& sample : _samples) {
        sample = std::tanh(sample);
    }
    return *this;
}

Signal& Signal::Normalize(double peak) {
    return Shape(Steady(peak / Peak()));
}

Signal& Signal::LowPass(const Curve& cutoff, double resonance) {
    return Filter(Band::Low, cutoff, resonance);
}

Signal& Signal::BandPass(const Curve& centre, double resonance) {
    return Filter(Band::Middle, centre, resonance);
}

Signal& Signal::HighPass(const Curve& cutoff, double resonance) {
    return Filter(Band::High, cutoff, resonance);
}

// A state-variable filter, because it stays stable while its frequency sweeps.
Signal& Signal::Filter(Band band, const Curve& frequency, double resonance) {
    const double damping = 1 / resonance;
    double middleState = 0;
    double lowState = 0;
    for (size_t i = 0; i < _samples.size(); ++i) {
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // at 0.45 of the rate, about 9922 Hz.
        const double step = std::tan(std::numbers::pi * std::min(frequency(TimeOf(i)) / SampleRate, 0.45));
        // High, middle and low of one sample depend on each other; this solves for high directly,
        // using only the states of the previous sample.
        const double high = (_samples[i] - (damping + step) * middleState - lowState) / (1 + step * (step + damping));
        const double middle = middleState + step * high;
        const double low = lowState + step * middle;
        middleState = middle + step * high;
        lowState = low + step * middle;
        // Scaling by the damping keeps the gain at the centre at one, whatever the resonance.
        _samples[i] = band == Band::Low ? low : band == Band::Middle ? middle * damping : high;
    }
    return *this;
}

Signal& Signal::Reverb(double wet, double seconds) {
    // Makes space for the tail, and must precede sizing `room`, which `AddEchoes` indexes in step
    // with the dry signal.
    _samples.resize(_samples.size() + SampleCount(seconds));
    Signal room;
    room._samples.resize(_samples.size());
    // Delays of 27 to 48 ms without common factors, so that the echoes seldom coincide and ring as
    // one pitch.
    for (size_t delay : {601, 683, 773, 857, 941, 1049}) {
        AddEchoes(_samples, delay, seconds, room._samples);
    }
    for (size_t delay : {211, 97, 41}) {
        Diffuse(room._samples, delay);
    }
    return Add(0, room.HighPass(Steady(200)), wet / 4);
}

Signal& Signal::TrimSilence() {
    // About 48 dB below the peak. The loop stops at the peak sample at the latest, and at once on
    // pure silence, where the floor is zero.
    const double floor = Peak() * 0.004;
    while (std::abs(_samples.back()) < floor) {
        _samples.pop_back();
    }
    return Fade(0.0005, 0.01);
}

Signal& Signal::Loop(double seconds) {
    const size_t length = SampleCount(seconds);
    for (size_t i = length; i < _samples.size(); ++i) {
        // The modulo lets a long tail wrap more than once. Looping 2.5 seconds at 2 adds sample
        // 44100 onto 0 and 55124 onto 11024.
        _samples[i % length] += _samples[i];
    }
    _samples.resize(length);
    return *this;
}

}  // namespace cr
