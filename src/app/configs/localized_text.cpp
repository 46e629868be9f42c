/*
 * Passes every conversion on to the LocalizedString in Value, so the JSON form is that string's
 * own, with no object wrapped around it.
 */
#include "app/configs/localized_text.h"

namespace cr {

DESCRIBE(LocalizedText) {
    FIELD(Value);
}

LocalizedText LocalizedText::FromJson(const Json& json) {
    LocalizedText text;
    text.Value = LocalizedString::FromJson(json);
    return text;
}

Json LocalizedText::ToJson() const {
    return Value.ToJson();
}

std::string LocalizedText::ToString() const {
    return Value.ToString();
}

std::string LocalizedText::OverrideLanguage(const std::string& language) const {
    return Value.ToString(language);
}

}  // namespace cr
