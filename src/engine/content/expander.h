#pragma once

#include <functional>
#include <optional>

#include "engine/content/json.h"

namespace cr {

// Turns what an author wrote into plain JSON: resolves "use", parameters, arithmetic, "when" and "repeat".
// docs/content.md, under Reuse, is the manual.
class Expander {
public:
    // `findSource` gives the unexpanded file of a name, or null.
    explicit Expander(std::function<const Json*(std::string_view)> findSource) : _findSource(std::move(findSource)) {}

    void AddConstants(const Json& constants);
    // Expands a whole file, with its parameters at their defaults.
    Json Expand(const Json& source) const;

private:
    struct Scope {
        const Scope* Outer = nullptr;
        Json Values = Json::Members{};
        int UseDepth = 0;

        Scope Inner() const { return {this, Json::Members{}, UseDepth}; }
    };

    // Empty for a value that is left out.
    std::optional<Json> ExpandValue(const Json& source, const Scope& scope) const;
    std::optional<Json> ExpandText(const Json& source, const Scope& scope) const;
    std::optional<Json> ExpandObject(const Json& source, const Scope& outer, bool isTop) const;
    Json ExpandMembers(const Json& source, const Scope& scope, const Json* arguments) const;
    Json ExpandFile(const Json& file, const Json& user, const Scope& userScope) const;
    void ExpandItem(const Json& source, const Scope& scope, Json::Array& items) const;
    bool IsKept(const Json& source, Scope& scope) const;
    std::string Interpolate(std::string_view text, const Json& place, const Scope& scope) const;
    static Json LookUp(std::string_view path, const Json& place, const Scope& scope);
    // Whether the value expands to itself, as most of what authors write does: then it is copied as it is, where
    // each of its keys and texts would be looked through again at every use.
    static bool IsVerbatim(const Json& source);

    std::function<const Json*(std::string_view)> _findSource;
    Scope _constants;
};

}  // namespace cr
