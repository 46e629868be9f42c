#pragma once

#include <functional>
#include <string>

#include "engine/content/json.h"

namespace cr {

// A text that names one thing for good. Content and saves write it as a plain string.
struct UniqueIdentifier {
    std::string Value;

    // A fresh random one, in the 36-character form.
    static UniqueIdentifier New();

    static UniqueIdentifier FromJson(const Json& json) { return {json.IsNull() ? std::string() : json.AsString()}; }
    Json ToJson() const { return Value; }

    const std::string& ToString() const { return Value; }
    operator const std::string&() const { return Value; }
    auto operator<=>(const UniqueIdentifier&) const = default;
};

}  // namespace cr

template <>
struct std::hash<cr::UniqueIdentifier> {
    size_t operator()(const cr::UniqueIdentifier& id) const noexcept { return std::hash<std::string>()(id.Value); }
};
