#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/progressions/i_progression.h"
#include "engine/types/reflection.h"

namespace cr {

// Adds its delta with each level.
class ArithmeticProgression : public Object, public IProgression {
    REFLECTED(ArithmeticProgression, Object)

public:
    explicit ArithmeticProgression(double baseValue = 0, double delta = 0) : _baseValue(baseValue), _delta(delta) {}

    double GetValue(int level) const override { return GetValue(_baseValue, level); }
    double GetValue(double baseValue, int level) const override;

private:
    double _baseValue;
    double _delta;
};

// Multiplies by its delta with each level.
class GeometricProgression : public Object, public IProgression {
    REFLECTED(GeometricProgression, Object)

public:
    explicit GeometricProgression(double baseValue = 0, double delta = 0) : _baseValue(baseValue), _delta(delta) {}

    double GetValue(int level) const override { return GetValue(_baseValue, level); }
    double GetValue(double baseValue, int level) const override;

private:
    double _baseValue;
    double _delta;
};

// A range of levels that ends at level Value - 1, and the curve within it.
struct ProgressionBorder {
    RECORD(ProgressionBorder)

    int Value = 0;
    std::shared_ptr<IProgression> Processor;
};

// Ranges of levels, each going on from the value at which the one before ended; flat after the last.
// Without borders, or on reaching one without a processor, the value is NaN.
class CompositeProgression : public Object, public IProgression {
    REFLECTED(CompositeProgression, Object)

public:
    double GetValue(int level) const override { return GetValue(_baseValue, level); }
    double GetValue(double baseValue, int level) const override;

private:
    double _baseValue = 0;
    std::vector<ProgressionBorder> _borders;
};

class ProgressionFactory {
public:
    // Null for any type but "ArithmeticProgression" and "GeometricProgression".
    static std::shared_ptr<IProgression> CreateProgression(std::string_view type, double baseValue, double delta);
};

}  // namespace cr
