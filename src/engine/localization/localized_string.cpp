/*
 * Looks terms up in the Localization system and settles what an unknown one means: logged and
 * shown as itself when translated, but an error when read from content.
 */
#include "engine/localization/localized_string.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"

namespace cr {

std::string Translate(std::string_view term, std::string_view language) {
    if (term.empty()) {
        return {};
    }
    if (const std::string* text = System<Localization>().Find(term, language)) {
        return *text;
    }
    Log::Error(Format("There is no text for the term \"{0}\"", term));
    return std::string(term);
}

std::string TranslateCounted(std::string_view term, long long count, std::string_view language) {
    // Zero counts as plural too. A missing plural is not logged, since falling back to the term is
    // normal.
    if (count != 1 && !term.empty()) {
        const std::string plural = std::string(term) + "/Plural";
        if (const std::string* text = System<Localization>().Find(plural, language)) {
            return *text;
        }
    }
    return Translate(term, language);
}

LocalizedString LocalizedString::FromJson(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    const std::string& term = json.AsString();
    // Find falls back to the default language, so this fails only for a term that both it and the
    // current language lack.
    if (!term.empty() && !System<Localization>().Find(term)) {
        json.Fail(Format("there is no text for the term \"{0}\"", term));
    }
    return {term};
}

Json LocalizedString::ToJson() const {
    return Term;
}

}  // namespace cr
