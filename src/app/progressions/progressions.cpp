/*
 * Computes values by level from a base and a delta, or by chaining such curves over ranges of
 * levels. Every curve accepts a base from outside, which is how the composite hands the value
 * reached in one range to the next.
 */
#include "app/progressions/progressions.h"

#include <cmath>
#include <limits>

namespace cr {

DESCRIBE(ArithmeticProgression) {
    FIELD(_baseValue);
    FIELD(_delta);
}

double ArithmeticProgression::GetValue(double baseValue, int level) const {
    return baseValue + _delta * level;
}

DESCRIBE(GeometricProgression) {
    FIELD(_baseValue);
    FIELD(_delta);
}

double GeometricProgression::GetValue(double baseValue, int level) const {
    return std::pow(_delta, level) * baseValue;
}

DESCRIBE(ProgressionBorder) {
    FIELD(Value);
    FIELD(Processor);
}

DESCRIBE(CompositeProgression) {
    FIELD(_baseValue);
    FIELD(_borders);
}

// Borders must ascend. With base 10, borders at 5 (arithmetic, delta 2) and 11 (geometric, delta
// 2), level 7 passes the first range, whose end is 4, with 10 + 2 * 4 = 18, then gives 18 * 2^3 =
// 144.
double CompositeProgression::GetValue(double baseValue, int level) const {
    constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    if (_borders.empty()) {
        return undefined;
    }
    int start = 0;
    for (const ProgressionBorder& border : _borders) {
        if (!border.Processor) {
            return undefined;
        }
        const int end = border.Value - 1;
        // A level equal to the end goes on to the next range as its level 0.
        if (level < end) {
            return border.Processor->GetValue(baseValue, level - start);
        }
        baseValue = border.Processor->GetValue(baseValue, end - start);
        start = end;
    }
    return baseValue;
}

std::shared_ptr<IProgression> ProgressionFactory::CreateProgression(std::string_view type, double baseValue,
                                                                    double delta) {
    if (type == "ArithmeticProgression") {
        return std::make_shared<ArithmeticProgression>(baseValue, delta);
    }
    if (type == "GeometricProgression") {
        return std::make_shared<GeometricProgression>(baseValue, delta);
    }
    return nullptr;
}

}  // namespace cr
