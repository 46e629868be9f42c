/*
 * Expands authored JSON by a recursive walk with a chain of scopes, in which inner names hide
 * outer ones. A "use" expands the named file in a new scope that holds only the constants and that
 * file's parameters, and then lays the user's remaining keys and children over the result. An
 * empty optional means that a value is left out, and the list or object around it drops it.
 * AddConstants has to run before the files that name those constants are expanded.
 */
#include "engine/content/expander.h"

#include "engine/content/expression.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace cr {
namespace {

// The file given to Expand is level 1, so a chain of 32 files passes and the next level fails.
// Without the limit a file that uses itself would recurse until the stack ran out.
constexpr int MaxUseDepth = 32;

// These keys are used up by the expansion and do not reach the result. "with", "into", "slot" and
// "each" are not listed because they must survive ExpandMembers: ApplyToUsed and ExpandItem read
// them afterwards.
bool IsDirective(std::string_view key) {
    constexpr std::string_view directives[] = {"use", "params", "let", "when", "unless", "repeat", "as"};
    return std::ranges::find(directives, key) != std::end(directives);
}

// The first node, from the top down, that has this value under this key.
Json* FindNode(Json& top, std::string_view key, const Json& value) {
    // Goes level by level through "children" only, so an object nested in a component's fields is
    // not found. The pointers stay good because nothing is added to the tree meanwhile.
    std::vector<Json*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const Json* own = queue[i]->Find(key); own && *own == value) {
            return queue[i];
        }
        if (Json* children = queue[i]->Find("children")) {
            for (Json& child : children->AsArray()) {
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

Json& NodeNamed(Json& top, const std::string& path, const Json& place) {
    Json* node = &top;
    // Each step searches the whole tree below the last find, and that node too, so "panel/title"
    // finds a title at any depth in the first panel. It does not go back to try a second panel.
    for (const std::string& name : SplitText(path, '/')) {
        if (node = FindNode(*node, "name", name); !node) {
            place.Fail(Format("the used template has no object \"{0}\"", path));
        }
    }
    return *node;
}

void AddChild(Json& parent, Json child) {
    if (!parent.Find("children")) {
        parent.Set("children", Json::Array{});
    }
    parent.Find("children")->AsArray().push_back(std::move(child));
}

void LayOver(Json& base, Json overlay) {
    for (auto& [key, value] : overlay.AsObject()) {
        Json* existing = base.Find(key);
        // Only a null written as such gets here and removes the key. A text that expands to null
        // was dropped earlier, so the base keeps its value.
        if (value.IsNull()) {
            base.Remove(key);
        } else if (key == "children") {
            for (Json& child : value.AsArray()) {
                // Children are added to those of the base; they do not replace them.
                AddChild(base, std::move(child));
            }
        } else if (existing && existing->IsObject() && value.IsObject() && !value.Find("$type")) {
            // Objects merge key by key: {"x": 1, "y": 2} under {"x": 5} gives {"x": 5, "y": 2}.
            // One with "$type" replaces the old value whole, so that fields of the former object
            // do not mix with those of the new one.
            LayOver(*existing, std::move(value));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

// Puts a user's own keys and children onto the template that it uses.
void ApplyToUsed(Json& base, Json user, bool isTop) {
    // Runs first, while the base holds only the template's own objects under their own names, so
    // the paths cannot hit a child that the user adds.
    if (Json* with = user.Find("with")) {
        for (auto& [path, overlay] : with->AsObject()) {
            Json& node = NodeNamed(base, path, overlay);
            LayOver(node, std::move(overlay));
        }
    }
    // The used slot stays open where the user is itself a slot, or is the top of a file that marks no other.
    const Json* userSlot = FindNode(user, "slot", true);
    const bool keepsSlot = userSlot == &user || (isTop && !userSlot);
    // Taken out only after the search for the user's slot, which has to see them.
    Json::Array children = user.Find("children") ? std::move(user.Find("children")->AsArray()) : Json::Array{};
    // Looked up after "with", since its overlays can add children and so move the nodes that this
    // pointer leads to.
    Json* slot = FindNode(base, "slot", true);
    // When the user is itself a slot, the slot inside the template takes over that role, and the
    // user's mark must go or the top would be marked as well. If the template has no slot, the
    // mark stays and is laid onto its top.
    if (slot && userSlot == &user) {
        user.Remove("slot");
    }
    if (slot && !keepsSlot) {
        slot->Remove("slot");
    }
    // Plain children go in first and those with "into" second. `slot` points into the base, and
    // adding a child elsewhere could move the node it points to; by the second loop it is no
    // longer needed. "into" can therefore also name a plain child added just before. The flags are
    // noted now because moved children cannot be asked again.
    std::vector<bool> goesInto;
    for (Json& child : children) {
        goesInto.push_back(child.Find("into") != nullptr);
        if (!goesInto.back()) {
            AddChild(slot ? *slot : base, std::move(child));
        }
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (goesInto[i]) {
            Json child = std::move(children[i]);
            // A copy, since the key is removed from the child while its text is still needed for
            // the path and for the place of an error.
            const Json into = child.At("into");
            child.Remove("into");
            AddChild(NodeNamed(base, into.AsString(), into), std::move(child));
        }
    }
    // Both have been dealt with; left in, LayOver would add the children a second time.
    user.Remove("with");
    user.Remove("children");
    // The user is moved from in the next line, so an empty value keeps its place for the merged
    // object.
    const Json place = Json().PlacedLike(user);
    LayOver(base, std::move(user));
    base.PlacedLike(place);
}

}  // namespace

void Expander::AddConstants(const Json& constants) {
    for (const auto& [name, value] : constants.AsObject()) {
        if (_constants.Values.Find(name)) {
            value.Fail(Format("the constant \"{0}\" is defined twice", name));
        }
        // Each constant is expanded with those before it, so order counts: {"a": 2, "b": "=$a*3"}
        // makes b 6, while the reverse order fails on "a".
        _constants.Values.Set(name, ExpandValue(value, _constants).value_or(Json()));
    }
}

Json Expander::Expand(const Json& source) const {
    // An object is treated as a file, with an empty user so that its parameters take their
    // defaults. Other values expand directly, and one that is left out becomes null.
    return source.IsObject() ? ExpandFile(source, {}, _constants) : ExpandValue(source, _constants).value_or(Json());
}

Json Expander::ExpandFile(const Json& file, const Json& user, const Scope& userScope) const {
    // Starts from the constants, not from the user's scope: a used file does not see the names of
    // its user, only what is passed to it. The depth alone is carried over.
    Scope scope = _constants.Inner();
    scope.UseDepth = userScope.UseDepth + 1;
    if (scope.UseDepth > MaxUseDepth) {
        user.Fail("this file ends up using itself");
    }
    if (const Json* params = file.Find("params")) {
        for (const auto& [name, fallback] : params->AsObject()) {
            const Json* argument = user.Find(name);
            std::optional<Json> given = argument ? ExpandValue(*argument, userScope) : std::nullopt;
            // Arguments are expanded in the user's scope, defaults in the file's own, where
            // earlier parameters are already set. With {"w": 4, "h": "=$w/2"} and the argument w =
            // 10, h becomes 5. An argument that is left out falls back to the default, but a
            // written null is passed on as null.
            scope.Values.Set(name, given ? std::move(*given) : ExpandValue(fallback, scope).value_or(Json()));
        }
    }
    std::optional<Json> expanded = ExpandObject(file, scope, true);
    if (!expanded) {
        file.Fail("the top of a file cannot be left out");
    }
    return std::move(*expanded);
}

std::optional<Json> Expander::ExpandValue(const Json& source, const Scope& scope) const {
    if (IsVerbatim(source)) {
        return source;
    }
    if (source.IsString()) {
        return ExpandText(source, scope);
    }
    if (source.IsObject()) {
        return ExpandObject(source, scope, false);
    }
    if (!source.IsArray()) {
        return source;
    }
    Json list = Json::Array{};
    list.AsArray().reserve(source.AsArray().size());
    for (const Json& item : source.AsArray()) {
        ExpandItem(item, scope, list.AsArray());
    }
    return std::move(list.PlacedLike(source));
}

std::optional<Json> Expander::ExpandText(const Json& source, const Scope& scope) const {
    const std::string_view text = source.AsString();
    Json value;
    // "=..." is calculated, a text that is "$" and a name gives the value with its type, and the
    // rest is filled in as text. With n = 3, "$n" is the number 3 and "x${n}" the text "x3". The
    // second form takes the whole text as the path, so "$a b" looks for "a b".
    if (text.size() > 1 && text[0] == '=') {
        value = EvaluateExpression(source, [&](std::string_view name) { return LookUp(name, source, scope); });
        value.PlacedLike(source);
    } else if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        value = LookUp(text.substr(1), source, scope);
    } else {
        value = Interpolate(text, source, scope);
        value.PlacedLike(source);
    }
    return value.IsNull() ? std::nullopt : std::optional(std::move(value));
}

std::optional<Json> Expander::ExpandObject(const Json& source, const Scope& outer, bool isTop) const {
    // ExpandFile comes here directly, past the same test in ExpandValue.
    if (IsVerbatim(source)) {
        return source;
    }
    Scope scope = outer.Inner();
    // Fills the scope from "let" as well, so it must precede the other expansions. Nothing else in
    // an object that is left out is expanded, so names that do not exist there cause no error.
    if (!IsKept(source, scope)) {
        return std::nullopt;
    }
    const Json* use = source.Find("use");
    if (!use) {
        return ExpandMembers(source, scope, nullptr);
    }
    const std::optional<Json> name = ExpandValue(*use, scope);
    // The name can be calculated; where it comes to null, the whole object is left out.
    if (!name) {
        return std::nullopt;
    }
    const Json* file = _findSource(name->AsString());
    if (!file) {
        use->Fail(Format("there is no file \"{0}\" to use", name->AsString()));
    }
    Json result = ExpandFile(*file, source, scope);
    // Keys that the file lists in "params" were arguments and are not laid over the result.
    ApplyToUsed(result, ExpandMembers(source, scope, file->Find("params")), isTop);
    return result;
}

Json Expander::ExpandMembers(const Json& source, const Scope& scope, const Json* arguments) const {
    Json result = Json::Members{};
    result.AsObject().reserve(source.AsObject().size());
    for (const auto& [key, member] : source.AsObject()) {
        if (IsDirective(key) || (arguments && arguments->Find(key))) {
            continue;
        }
        if (std::optional<Json> value = ExpandValue(member, scope)) {
            // Keys are filled in too: in a repeat, "Light#${i}" becomes "Light#0", "Light#1" and
            // so on.
            result.AsObject().emplace_back(Interpolate(key, member, scope), std::move(*value));
        }
    }
    return std::move(result.PlacedLike(source));
}

void Expander::ExpandItem(const Json& source, const Scope& scope, Json::Array& items) const {
    const auto addOnce = [&](const Scope& inner) {
        std::optional<Json> value = ExpandValue(source, inner);
        // An item with "each" adds the elements of that list in place of itself: {"each": [1, 2]}
        // adds 1 and 2.
        if (value && source.Find("each")) {
            std::ranges::move(value->Find("each")->AsArray(), std::back_inserter(items));
        } else if (value) {
            items.push_back(std::move(*value));
        }
    };
    if (!source.Find("repeat")) {
        return addOnce(scope);
    }
    // Expanded in the outer scope, so it cannot use the item's own "let", which is worked out anew
    // in each round. A count that is left out is 0, and 0 or less adds nothing.
    Json repeat = ExpandValue(source.At("repeat"), scope).value_or(Json(0));
    const int64_t count = repeat.IsArray() ? std::ssize(repeat.AsArray()) : repeat.AsInteger();
    const Json* name = source.Find("as");
    for (int64_t i = 0; i < count; ++i) {
        Scope inner = scope.Inner();
        // With "as": "row" over ["a", "b"] the rounds see row = 0, rowItem = "a" and then row = 1,
        // rowItem = "b". Without "as" the names are i and item.
        inner.Values.Set(name ? name->AsString() : "i", i);
        if (repeat.IsArray()) {
            inner.Values.Set(name ? name->AsString() + "Item" : "item", std::move(repeat.AsArray()[i]));
        }
        addOnce(inner);
    }
}

bool Expander::IsKept(const Json& source, Scope& scope) const {
    const auto valueOf = [&](const Json& json) { return ExpandValue(json, scope).value_or(Json()); };
    if (const Json* let = source.Find("let")) {
        for (const auto& [name, value] : let->AsObject()) {
            // Set one by one, so a later name can use an earlier one, and before the conditions,
            // which can use them too.
            scope.Values.Set(name, valueOf(value));
        }
    }
    const Json* when = source.Find("when");
    const Json* unless = source.Find("unless");
    return (!when || IsTruthy(valueOf(*when))) && (!unless || !IsTruthy(valueOf(*unless)));
}

std::string Expander::Interpolate(std::string_view text, const Json& place, const Scope& scope) const {
    if (text.find('$') == text.npos) {
        return std::string(text);
    }
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        // `end` counts from i, so adding it stops at the brace and the loop steps past it. "$$"
        // gives a single "$": "$${a}" comes out as "${a}" and is not looked up. A "${" that is not
        // closed stays as text.
        if (const size_t end = rest.starts_with("${") ? rest.find('}') : rest.npos; end != rest.npos) {
            result += AsPlainText(LookUp(rest.substr(2, end - 2), place, scope));
            i += end;
        } else {
            result += text[i];
            i += rest.starts_with("$$");
        }
    }
    return result;
}

Json Expander::LookUp(std::string_view path, const Json& place, const Scope& scope) {
    const std::string_view first = path.substr(0, path.find('.'));
    const Json* value = nullptr;
    for (const Scope* level = &scope; level && !value; level = level->Outer) {
        value = level->Values.Find(first);
    }
    // The first step must exist, though its value may be null. A later step that leads nowhere
    // gives null instead, so "$row.icon" simply drops its key for a row without an icon.
    if (!value) {
        place.Fail(Format("there is no parameter or constant \"{0}\"", first));
    }
    if (first.size() == path.size()) {
        return *value;
    }
    const std::vector<std::string> steps = SplitText(path, '.');
    for (size_t i = 1; value && i < steps.size(); ++i) {
        // A number steps into a list, counted from 0: "rows.1.name" is the name of the second row.
        const std::optional<size_t> index = value->IsArray() ? ParseNumber<size_t>(steps[i]) : std::nullopt;
        value = index && *index < value->AsArray().size() ? &value->AsArray()[*index] : value->Find(steps[i]);
    }
    return value ? *value : Json();
}

bool Expander::IsVerbatim(const Json& source) {
    // The answer is stored in the value itself, so the search through a large tree is done once
    // and not at each use.
    if (source._verbatim == Json::Verbatim::Unknown) {
        bool verbatim = true;
        if (source.IsString()) {
            const std::string_view text = source.AsString();
            // Has to catch whatever ExpandText would change. A "$" that turns out to be plain text
            // only costs the longer way; a form missed here would stay unexpanded.
            verbatim = text.find('$') == text.npos && !(text.size() > 1 && text[0] == '=');
        } else if (source.IsArray()) {
            // An item with "each" is spliced into the list.
            verbatim = std::ranges::all_of(source.AsArray(),
                                           [](const Json& item) { return !item.Find("each") && IsVerbatim(item); });
        } else if (source.IsObject()) {
            verbatim = std::ranges::all_of(source.AsObject(), [](const Json::Member& member) {
                const auto& [key, value] = member;
                return !IsDirective(key) && key.find('$') == key.npos && IsVerbatim(value);
            });
        }
        source._verbatim = verbatim ? Json::Verbatim::Yes : Json::Verbatim::No;
    }
    return source._verbatim == Json::Verbatim::Yes;
}

}  // namespace cr
