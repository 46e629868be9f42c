#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace cr {

// Bad data, with the file and line in its message where they are known.
class ContentError : public Error {
public:
    using Error::Error;
};

// A JSON value that keeps its members in order and remembers where it was read.
// Asking for the wrong kind throws a ContentError that names that place.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(int64_t{value}) {}
    Json(int64_t value) : _value(value) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Members members) : _value(std::move(members)) {}

    // Comments are allowed. Throws on bad syntax and on absurd nesting.
    static Json Parse(std::string_view text, std::string_view file = {});
    // Whole floating-point numbers keep a ".0"; infinity and NaN become the texts that AsNumber reads back.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    // Members. Find gives null for an absent one and for anything but an object; At throws.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    // "content/configs/wallet.jsonc:12", or empty for a value made by code.
    std::string Place() const;
    Json& PlacedLike(const Json& other);
    [[noreturn]] void Fail(std::string_view message) const;

    bool operator==(const Json& other) const { return _value == other._value; }

private:
    friend class JsonBuilder;
    friend class Expander;

    // What the expander found out about the value, kept so that it looks through each value once however often it is
    // used. Anything that may change the value clears it; a copy is what the value was, so it keeps it.
    enum class Verbatim : uint8_t { Unknown, Yes, No };

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
    const std::string* _file = nullptr;
    int _line = 0;
    mutable Verbatim _verbatim = Verbatim::Unknown;
};

}  // namespace cr
