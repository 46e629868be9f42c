#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/math.h"

namespace cr {

// A source of random values. The same seed gives the same values on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    void Reseed(uint64_t seed) { _state = seed; }
    uint64_t NextBits();

    // From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    // Between the two, in either order.
    float Range(float min, float max);
    double Range(double min, double max);
    // In [0, 1).
    float Value();
    double NextDouble();
    bool Chance(double probability) { return NextDouble() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    // 32 hexadecimal digits, grouped 8-4-4-4-12.
    std::string NewIdentifier();

    // One of the items. Throws std::out_of_range when there are none.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        if (std::empty(items)) {
            throw std::out_of_range("There is nothing to pick from");
        }
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

private:
    uint64_t _state;
};

}  // namespace cr
