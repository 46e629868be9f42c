/*
 * Stores properties by name in three maps, one for each value type, so a colour and a number may
 * share a name without clashing. The Find methods tell a missing property from a set one, and the
 * Get methods build on them to supply a fallback. Setting a name again replaces its value.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace cr {

// Named colours, numbers and vectors: the properties of a material, or one renderer's overrides of them.
class PropertyBlock {
public:
    std::optional<Color> FindColor(std::string_view name) const { return Find(_colors, name); }
    std::optional<float> FindFloat(std::string_view name) const { return Find(_floats, name); }
    std::optional<Vec4> FindVector(std::string_view name) const { return Find(_vectors, name); }

    // The fallback comes back for a missing name only; a colour that was set to clear is returned
    // as it is.
    Color GetColor(std::string_view name, Color fallback = Color::Clear()) const {
        return FindColor(name).value_or(fallback);
    }
    float GetFloat(std::string_view name, float fallback = 0) const { return FindFloat(name).value_or(fallback); }
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const { return FindVector(name).value_or(fallback); }

    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetVector(std::string_view name, Vec4 value) { _vectors[std::string(name)] = value; }

protected:
    // The transparent comparison lets Find search by string_view without building a string.
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    Values<Color> _colors;
    Values<float> _floats;
    Values<Vec4> _vectors;

private:
    template <class T>
    static std::optional<T> Find(const Values<T>& values, std::string_view name) {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace cr
