/*
 * Converts single values between JSON and C++ in pairs of FromJson and ToJson, with shared
 * templates for vectors and for types that parse text. Enums and whole numbers only have readers
 * here, which take a table of names or a range. Bad input is reported through Fail on the JSON
 * value at hand. The code after such a call relies on Fail not returning: ReadParsed would
 * otherwise go on to read an empty optional.
 */
#include "engine/types/value_types.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace cr::detail {
namespace {

// A single number fills every component, so 2 becomes (2, 2, 2) in a Vec3. A list must have
// exactly as many numbers as the vector has components.
template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.IsNumber()) {
        float each = 0;
        FromJson(json, each);
        return Vector(each);
    }
    if (!json.IsArray() || json.AsArray().size() != static_cast<size_t>(Vector::length())) {
        json.Fail(Format("expected a list of {0} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        FromJson(json.AsArray()[i], vector[i]);
    }
    return vector;
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json::Array items;
    for (int i = 0; i < Vector::length(); ++i) {
        items.push_back(ToJson(vector[i]));
    }
    return items;
}

template <class T>
T ReadParsed(const Json& json, std::string_view what) {
    const std::optional<T> value = T::Parse(json.AsString());
    if (!value) {
        json.Fail(Format("expected {0}, not \"{1}\"", what, json.AsString()));
    }
    return *value;
}

}  // namespace

// Items are taken in step with the values from FirstEnumValue on, so the spelling must hold
// EnumValueCount of them in order. The names are views into the spelling, which has to outlive the
// entries.
std::vector<EnumEntry> ParseEnumEntries(std::string_view spelling) {
    // "... [Values = <(cr::Side)-1, cr::Side::Left, cr::Side::Right, (cr::Side)2, ...>]"
    std::string_view rest = spelling.substr(spelling.find("= <") + 3);
    std::vector<EnumEntry> entries;
    for (int value = FirstEnumValue; value < FirstEnumValue + EnumValueCount; ++value) {
        const size_t end = rest.find_first_of(",>");
        const std::string_view item = rest.substr(0, end);
        // Keeps what follows the last colon, bracket or space: cr::Side::Left gives Left, while
        // (cr::Side)-1 gives -1, which parses as a number and so marks a value without a name.
        const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
        if (!ParseNumber<int64_t>(name)) {
            entries.push_back({value, name});
        }
        rest.remove_prefix(end + 1);
    }
    return entries;
}

// A JSON number is taken as it stands, named or not. Text may join several names or numbers with
// |, and their bits are combined: names for 1 and 4 give 5.
int ReadEnum(const Json& json, std::span<const EnumEntry> entries) {
    if (!json.IsString()) {
        return static_cast<int>(ReadInteger(json, INT32_MIN, INT32_MAX));
    }
    int value = 0;
    for (const std::string& piece : SplitText(json.AsString(), '|')) {
        const auto entry = std::ranges::find(entries, TrimText(piece), &EnumEntry::Name);
        const std::optional<int> number = entry == entries.end() ? ParseNumber<int>(piece) : entry->Value;
        if (!number) {
            std::vector<std::string> names;
            for (const EnumEntry& known : entries) {
                names.emplace_back(known.Name);
            }
            json.Fail(Format("expected one of {0}, not \"{1}\"", JoinText(names, ", "), piece));
        }
        value |= *number;
    }
    return value;
}

int64_t ReadInteger(const Json& json, int64_t min, int64_t max) {
    const int64_t value = json.AsInteger();
    if (value < min || value > max) {
        json.Fail(Format("expected a whole number from {0} to {1}", min, max));
    }
    return value;
}

void FromJson(const Json& json, bool& value) {
    value = json.AsBool();
}

Json ToJson(const bool& value) {
    return value;
}

void FromJson(const Json& json, float& value) {
    // A number beyond the range of a float would turn into an infinity that no one wrote.
    const double number = json.AsNumber();
    // Checked before the cast, because converting a finite double beyond a float's range is
    // undefined. An infinity or NaN is let through.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) {
        json.Fail("expected a number within the range of a float");
    }
    value = static_cast<float>(number);
}

Json ToJson(const float& value) {
    // Through its shortest text, so that 0.1f is written as 0.1.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

void FromJson(const Json& json, double& value) {
    value = json.AsNumber();
}

Json ToJson(const double& value) {
    return value;
}

void FromJson(const Json& json, std::string& value) {
    value = json.IsNull() ? "" : json.AsString();
}

Json ToJson(const std::string& value) {
    return value;
}

void FromJson(const Json& json, Vec2& value) {
    value = ReadVector<Vec2>(json);
}

Json ToJson(const Vec2& value) {
    return WriteVector(value);
}

void FromJson(const Json& json, Vec3& value) {
    value = ReadVector<Vec3>(json);
}

Json ToJson(const Vec3& value) {
    return WriteVector(value);
}

void FromJson(const Json& json, Vec4& value) {
    value = ReadVector<Vec4>(json);
}

Json ToJson(const Vec4& value) {
    return WriteVector(value);
}

// Stored as three Euler angles, not four components. Different angles can describe the same
// rotation, so those written back may differ from those read.
void FromJson(const Json& json, Quat& value) {
    value = Euler(ReadVector<Vec3>(json));
}

Json ToJson(const Quat& value) {
    return WriteVector(EulerAngles(value));
}

// A list must give all four components, while anything else is read as hex text.
void FromJson(const Json& json, Color& value) {
    value = json.IsArray() ? Color::FromVec4(ReadVector<Vec4>(json)) : ReadParsed<Color>(json, "#RRGGBB or #RRGGBBAA");
}

Json ToJson(const Color& value) {
    return value.ToHex();
}

void FromJson(const Json& json, DateTime& value) {
    value = ReadParsed<DateTime>(json, "a date and time");
}

Json ToJson(const DateTime& value) {
    return value.ToString();
}

void FromJson(const Json& json, Duration& value) {
    value = ReadParsed<Duration>(json, "a duration such as 01:30:00");
}

Json ToJson(const Duration& value) {
    return value.ToString();
}

void FromJson(const Json& json, Json& value) {
    value = json;
}

Json ToJson(const Json& value) {
    return value;
}

}  // namespace cr::detail
