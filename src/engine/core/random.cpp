/*
 * Turns one 64-bit state into integers, fractions, points and identifiers. Every draw goes through
 * NextBits and advances the state, so the number and order of draws must stay fixed for a seed to
 * replay.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

namespace cr {

// SplitMix64. The standard distributions differ between libraries, so they could not replay a seed.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // In 64 bits the span can't overflow. Equal bounds return without a draw; reversed ones count
    // down, so Range(5, 2) gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

double Random::Range(double min, double max) {
    return min + (max - min) * NextDouble();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result can't round up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height favours no pole.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string Random::NewIdentifier() {
    // Separate statements fix the order of the two draws.
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}

}  // namespace cr
