#pragma once

#include <string>

#include "app/configs/composite_config.h"
#include "engine/localization/localized_string.h"

namespace cr {

// A term that reads as its translation. As a field of a config, content writes just the term.
class LocalizedText : public Object, public ICompositeConfigPart {
    REFLECTED(LocalizedText, Object)

public:
    LocalizedString Value;

    static LocalizedText FromJson(const Json& json);
    Json ToJson() const;

    // In the current language, and in another.
    std::string ToString() const override;
    operator std::string() const { return ToString(); }
    std::string OverrideLanguage(const std::string& language) const;
};

}  // namespace cr
