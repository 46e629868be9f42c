#pragma once

#include <string>

namespace cr {

class CurrencyFormatter {
public:
    // The form in which every amount is shown: 99999, 124K, 2M, 1B, 2T, then 1aa to 999zz, then 2.00E+093.
    // Negative amounts are never shortened.
    static std::string ToShortCurrency(double value);
};

}  // namespace cr
