/*
 * Limits a number to a range and refuses a reversed one.
 */
#include "app/utilities/math_extensions.h"

#include <stdexcept>

namespace cr {

double DoubleExtensions::Clamp(double value, double min, double max) {
    if (min > max) {
        throw std::invalid_argument("min is above max");
    }
    // Both comparisons are false for NaN, so it passes through.
    return value < min ? min : value > max ? max : value;
}

}  // namespace cr
