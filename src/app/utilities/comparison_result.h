#pragma once

#include <cstdint>

namespace cr {

// The outcome of comparing a value with a target; as a set of flags, the outcomes that a condition accepts.
// Content writes a set as "Less|Equals".
enum class ComparisonResult : uint8_t { None = 0, Less = 1, Equals = 2, Greater = 4 };

constexpr ComparisonResult operator|(ComparisonResult a, ComparisonResult b) {
    return static_cast<ComparisonResult>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr ComparisonResult operator&(ComparisonResult a, ComparisonResult b) {
    return static_cast<ComparisonResult>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}

// A comparison operator as quests and sheets name it; each stands for a set of ComparisonResult flags.
enum class ComparisonResultFull : uint8_t {
    None = 0,
    Less = 1,
    LessOrEquals = 2,
    Equals = 3,
    GreaterOrEquals = 4,
    Greater = 5
};

struct ComparisonExtensions {
    // Less for a negative compare value, Equals for zero, Greater for a positive one.
    static constexpr ComparisonResult ToComparisonResult(int compareValue) {
        return compareValue < 0    ? ComparisonResult::Less
               : compareValue == 0 ? ComparisonResult::Equals
                                   : ComparisonResult::Greater;
    }
    // The flags that an operator accepts; None for a value outside the operators.
    static ComparisonResult ToComparisonResult(ComparisonResultFull comparison);

    // Whether the compare value's outcome is among the flags. No outcome is among None.
    static bool ResultIs(int compareValue, ComparisonResult accepted) {
        return (ToComparisonResult(compareValue) & accepted) != ComparisonResult::None;
    }
    static bool ResultIs(int compareValue, ComparisonResultFull comparison) {
        return ResultIs(compareValue, ToComparisonResult(comparison));
    }
};

}  // namespace cr
