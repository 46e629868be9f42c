/*
 * Turns an amount into whole digits, a number with a unit letter, a number with a doubled letter,
 * or scientific notation. Above the first limit, the power of ten picks the form.
 */
#include "app/formatters/currency_formatter.h"

#include <array>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace cr {
namespace {

constexpr double FirstShortened = 100'000;
constexpr std::array Postfixes{"K", "M", "B", "T"};
constexpr int LetterPairs = 26;

std::string ToScientific(double value, int exponent) {
    const std::string mantissa = FormatNumber(value / std::pow(10.0, exponent), "F2");
    // Rounding can lift the mantissa to 10.00, as for 9.999E+095, which is then written 1.00E+096.
    return mantissa == "10.00" ? Format("1.00E+{0:D3}", exponent + 1) : Format("{0}E+{1:D3}", mantissa, exponent);
}

}  // namespace

std::string CurrencyFormatter::ToShortCurrency(double value) {
    if (!(value >= FirstShortened)) {
        return std::to_string(TruncateToInt(value));
    }
    if (std::isinf(value)) {
        return "Infinity";
    }
    const int digits = TruncateToInt(std::log10(value));
    const int thousands = digits / 3;
    // 1e15 has 5 thousands and so letter 0, "aa"; a negative letter means that Postfixes still has
    // a unit for it.
    const int letter = thousands - static_cast<int>(Postfixes.size()) - 1;
    if (letter >= LetterPairs) {
        return ToScientific(value, digits);
    }
    const std::string number = FormatNumber(value / std::pow(1000.0, thousands), "F0");
    return number + (letter < 0 ? Postfixes[thousands - 1] : std::string(2, static_cast<char>('a' + letter)));
}

}  // namespace cr
