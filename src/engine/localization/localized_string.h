#pragma once

#include <string>
#include <string_view>

namespace cr {

class Json;

// The text of a term in the current language, or in `language` when one is named. An empty term gives an empty text;
// an unknown one is logged as an error and shows as itself.
std::string Translate(std::string_view term, std::string_view language = {});

// The text of a term that names something counted, for `count` of it: a count other than one takes the term's plural,
// written as the term followed by "/Plural", where the language has one, and the term itself otherwise.
std::string TranslateCounted(std::string_view term, long long count, std::string_view language = {});

// A text that content names by its term: "Title": "Settings/Title". An unknown term is a load error.
// As an argument of Format it shows its translation.
struct LocalizedString {
    std::string Term;

    bool IsEmpty() const { return Term.empty(); }
    std::string ToString(std::string_view language = {}) const { return Translate(Term, language); }

    static LocalizedString FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const LocalizedString&) const = default;
};

}  // namespace cr
