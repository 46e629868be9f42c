/*
 * Looks up the outcomes that an operator accepts in a table that must keep the order of
 * ComparisonResultFull.
 */
#include "app/utilities/comparison_result.h"

#include <array>

namespace cr {

ComparisonResult ComparisonExtensions::ToComparisonResult(ComparisonResultFull comparison) {
    using enum ComparisonResult;
    static constexpr std::array<ComparisonResult, 5> flags{Less, Less | Equals, Equals, Greater | Equals, Greater};
    // Less (1) maps to index 0; None gives -1 and misses the table.
    const int index = static_cast<int>(comparison) - 1;
    return index >= 0 && index < static_cast<int>(flags.size()) ? flags[index] : None;
}

}  // namespace cr
