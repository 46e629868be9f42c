#pragma once

namespace cr {

// A curve that gives a value for each level.
class IProgression {
public:
    virtual ~IProgression() = default;

    virtual double GetValue(int level) const = 0;
    // The same curve, started from another base value than its own.
    virtual double GetValue(double baseValue, int level) const = 0;
};

}  // namespace cr
