/*
 * Turns a pattern and its arguments into text. FormatList cuts out each placeholder, picks the
 * argument by its index and passes on what follows the colon; ToString then chooses by the stored
 * type. A finite number with a format is split into strings of decimal digits, which are rounded,
 * trimmed, padded and grouped as text. Without a format it is printed directly.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace cr {
namespace {

// A number as decimal digits. Rounding these, not the binary value, makes 1.005 show as "1.01", as a reader expects.
struct DecimalDigits {
    bool IsNegative = false;
    std::string Whole;
    std::string Fraction;

    template <class T>
    static DecimalDigits Of(T value) {
        if constexpr (std::is_integral_v<T>) {
            const std::string text = std::to_string(value);
            return {text[0] == '-', text.substr(text[0] == '-' ? 1 : 0), ""};
        } else {
            // Scientific form gives 7 significant digits for a float and 15 for a double: 1.005
            // becomes "1.00500000000000e+00", so the digits are "100500000000000" and the point
            // comes after the first.
            const std::string text = fmt::format("{:.{}e}", std::abs(value), std::is_same_v<T, float> ? 6 : 14);
            const size_t mark = text.find('e');
            const int point = std::stoi(text.substr(mark + 1)) + 1;
            std::string digits = text[0] + text.substr(2, mark - 2);
            // For 0.05 the exponent is -2 and point is -1, so one zero goes before the digits and
            // the fraction starts with "05".
            if (point <= 0) {
                return {value < 0, "0", std::string(-point, '0') + digits};
            }
            digits.resize(std::max<size_t>(digits.size(), point), '0');
            return {value < 0, digits.substr(0, point), digits.substr(point)};
        }
    }

    // Rounds the magnitude, carrying from the last kept decimal into Whole. With one decimal, 9.99
    // turns both nines into "0", and the carry left over puts a "1" in front: 10.0.
    void RoundTo(size_t decimals) {
        bool carry = Fraction.size() > decimals && Fraction[decimals] >= '5';
        Fraction.resize(decimals, '0');
        for (std::string* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) {
            Whole.insert(0, "1");
        }
    }

    std::string Show(size_t minWhole, size_t minDecimals, size_t maxDecimals, bool isGrouped) {
        RoundTo(maxDecimals);
        // Tested after rounding, so that -0.001 with two decimals shows as "0.00" without a sign.
        const bool showsSign = IsNegative && (Whole + Fraction).find_first_not_of('0') != std::string::npos;
        while (Fraction.size() > minDecimals && Fraction.back() == '0') {
            Fraction.pop_back();
        }
        Whole.insert(0, minWhole - std::min(minWhole, Whole.size()), '0');
        // Commas go in from the right, so that the positions still to come do not shift: 1234567
        // gets one at 4, then one at 1.
        for (int at = static_cast<int>(Whole.size()) - 3; isGrouped && at > 0; at -= 3) {
            Whole.insert(at, ",");
        }
        return (showsSign ? "-" : "") + Whole + (Fraction.empty() ? "" : ".") + Fraction;
    }
};

std::string ShowUnderFormat(DecimalDigits digits, std::string_view format) {
    const std::string letter = ToUpper(format.substr(0, 1));
    const std::optional<size_t> count = ParseNumber<uint8_t>(format.substr(1));
    if (letter == "F" || letter == "N") {
        return digits.Show(1, count.value_or(2), count.value_or(2), letter == "N");
    }
    if (letter == "D") {
        return digits.Show(count.value_or(1), 0, 0, false);
    }
    // A picture is read by counting: "0,0.0#" asks for at least two whole digits, one to two
    // decimals and grouping, so 1234.5 shows as "1,234.5".
    const size_t point = std::min(format.find('.'), format.size());
    const std::string_view whole = format.substr(0, point);
    const std::string_view fraction = format.substr(std::min(point + 1, format.size()));
    return digits.Show(std::ranges::count(whole, '0'), std::ranges::count(fraction, '0'), fraction.size(),
                       whole.find(',') != std::string_view::npos);
}

template <class T>
std::string ShowArgument(const T& value, std::string_view format) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return format.empty() ? std::to_string(value) : ShowUnderFormat(DecimalDigits::Of(value), format);
    } else {
        // Comes before the format is looked at, since these values have no digits to split.
        if (!std::isfinite(value)) {
            return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        }
        if (!format.empty()) {
            return ShowUnderFormat(DecimalDigits::Of(value), format);
        }
        // The comparison also catches negative zero, which would print as "-0".
        return value == 0 ? "0" : fmt::format("{:.{}G}", value, std::is_same_v<T, float> ? 7 : 15);
    }
}

}  // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit([format](const auto& value) { return ShowArgument(value, format); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = pattern[0] == '{' && !isEscape ? pattern.find('}') : std::string_view::npos;
        const std::string_view inside = close == std::string_view::npos ? "" : pattern.substr(1, close - 1);
        const size_t colon = inside.find(':');
        const std::optional<size_t> index = ParseNumber<size_t>(inside.substr(0, colon));
        // Without an index the character is literal. An escape adds one brace but uses up two, and
        // a malformed placeholder is copied as it stands.
        if (!index) {
            result += pattern[0];
            pattern.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        if (*index < arguments.size()) {
            result += arguments[*index].ToString(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
        }
        pattern.remove_prefix(close + 1);
    }
    return result;
}

}  // namespace cr
