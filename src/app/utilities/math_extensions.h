#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace cr {

// Number helpers. Whole numbers wrap like 32-bit ones.
struct MathExtensions {
    // Halves go to the even neighbour.
    static int RoundToInt(float value) { return cr::RoundToInt(value); }
    // Both ends included.
    template <class T>
    static bool IsBetween(T number, T min, T max) {
        return min <= number && number <= max;
    }
    // Computed plainly, in time that grows exponentially with n.
    static int Fibonacci(int n) {
        return n <= 1 ? n
                      : static_cast<int>(static_cast<uint32_t>(Fibonacci(n - 1)) +
                                         static_cast<uint32_t>(Fibonacci(n - 2)));
    }
    // x must not be negative.
    static int Factorial(int x) {
        uint32_t product = 1;
        for (int factor = x; factor > 1; --factor) {
            product *= static_cast<uint32_t>(factor);
        }
        return static_cast<int>(product);
    }
    // Where x lies from min (0) to max (1), not held between them; 1 when they are equal.
    static float Normalize(int x, int min, int max) {
        if (min == max || x == max) {
            return 1;
        }
        return x == min ? 0 : (static_cast<float>(x) - static_cast<float>(min)) / static_cast<float>(max - min);
    }
};

struct DoubleExtensions {
    // Throws std::invalid_argument when min is above max. NaN stays NaN.
    static double Clamp(double value, double min, double max);
};

}  // namespace cr
