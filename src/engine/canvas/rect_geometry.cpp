/*
 * Converts placements between names, fractions and JSON. Insets and anchors share one reader of
 * numbers; anchors can also be given by name, which is looked up first among the stretched ones
 * and then among the alignments. Both are written as four numbers, so a name does not survive a
 * round trip.
 */
#include "engine/canvas/rect_geometry.h"

#include "engine/types/value_types.h"

namespace cr {

namespace {

constexpr std::pair<std::string_view, Anchors> StretchedAnchors[] = {
    {"Stretch", {{0, 0}, {1, 1}}},        {"StretchTop", {{0, 1}, {1, 1}}},   {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},    {"StretchRight", {{1, 0}, {1, 1}}}, {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
};

// One, two or four numbers, repeated to make four.
Vec4 ReadFourNumbers(const Json& json) {
    const Json::Array items = json.IsArray() ? json.AsArray() : Json::Array{json};
    if (items.size() != 1 && items.size() != 2 && items.size() != 4) {
        json.Fail("expected one, two or four numbers");
    }
    Vec4 numbers;
    for (int i = 0; i < 4; ++i) {
        // Two numbers a, b become a, b, a, b: the same inset on opposite edges, or anchors whose
        // Min and Max are one point.
        numbers[i] = static_cast<float>(items[i % items.size()].AsNumber());
    }
    return numbers;
}

}  // namespace

Vec2 FractionFromTopLeft(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The enum runs row by row, three to a row: BottomLeft is 6, so column 0 and row 2 give (0,
    // 1).
    return Vec2(index % 3, index / 3) * 0.5f;
}

Insets Insets::FromJson(const Json& json) {
    const Vec4 numbers = ReadFourNumbers(json);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Json Insets::ToJson() const {
    return Json::Array{Left, Top, Right, Bottom};
}

Anchors Anchors::At(Alignment place) {
    const Vec2 fraction = FractionFromTopLeft(place);
    // Anchors count y from the bottom, so the (0.5, 0) of Top turns into (0.5, 1).
    const Vec2 point(fraction.x, 1 - fraction.y);
    return {point, point};
}

Anchors Anchors::FromJson(const Json& json) {
    if (!json.IsString()) {
        const Vec4 numbers = ReadFourNumbers(json);
        return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    for (const auto& [name, anchors] : StretchedAnchors) {
        if (name == json.AsString()) {
            return anchors;
        }
    }
    for (const EnumEntry& entry : EnumEntries<Alignment>()) {
        if (entry.Name == json.AsString()) {
            return At(static_cast<Alignment>(entry.Value));
        }
    }
    json.Fail(Format("expected an anchor such as Center, TopLeft, Stretch or StretchTop, not {0}", json.AsString()));
}

Json Anchors::ToJson() const {
    return Json::Array{Min.x, Min.y, Max.x, Max.y};
}

}  // namespace cr
