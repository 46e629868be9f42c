#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace cr {

// One value for a pattern: a text, a flag, a number, an enum (as its number), anything with ToString(), or an
// optional of these. An empty optional or a null text shows as nothing.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(const char* text) : _value(std::string(text ? text : "")) {}

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : FormatArgument()) {}

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _value = value;
        } else if constexpr (std::is_unsigned_v<T>) {
            _value = static_cast<uint64_t>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _value = static_cast<int64_t>(value);
        } else if constexpr (std::is_constructible_v<std::string, const T&>) {
            _value = std::string(value);
        } else {
            _value = value.ToString();
        }
    }

    // The value under a format, which is what follows the colon of a placeholder.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double> _value;
};

// Format, for arguments gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills the placeholders of a pattern; "{{" and "}}" stand for braces, and an absent argument shows as nothing.
//   {0}               a double with 15 significant digits, a float with 7
//   {0:F2}  {0:f2}    that many decimals, halves rounded away from zero
//   {0:N0}            the same with commas between the thousands
//   {0:D2}            a whole number with at least that many digits
//   {0:00}  {0:0.##}  a picture: "0" is a digit that always shows, "#" one that shows unless it is a needless zero
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

// One number under one of the formats above: FormatNumber(2.5, "F0") is "3".
inline std::string FormatNumber(const FormatArgument& number, std::string_view format = {}) {
    return number.ToString(format);
}

}  // namespace cr
