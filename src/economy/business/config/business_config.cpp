/*
 * Describes the business config's fields, builds its localized names and looks up its typed parts.
 * The parts come as a plain list; the first lookup turns it into an index by class, which later
 * lookups reuse. Validation goes through the same lookup, so both apply the same checks to the
 * list.
 */
#include "economy/business/config/business_config.h"

#include "app/formatters/business_formatter.h"
#include "economy/location/location_config.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/text.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(BusinessTypeConfig) {
    FIELD(Icon);
}

DESCRIBE(BusinessGroupConfig) {
    FIELD(OrderedList);
}

DESCRIBE(BusinessConfigPart) {}

DESCRIBE(BusinessConfig) {
    FIELD(Id).Required();
    FIELD(LocationConfig);
    FIELD(Postfix).Column("Postfix");
    FIELD(Name).Column("Name");
    FIELD(LocalizeName).Column("LocalizeName");
    FIELD(LocalizeFunction).Column("LocalizeFunction");
    FIELD(Type);
    FIELD(Group);
    FIELD(Parts).Column("").IgnoreIndexArray();
    FIELD(Configs);
}

std::string BusinessConfig::GetLocalizedName(bool coloredPostfix, const std::string& overrideLanguage) const {
    // A LocalizeName of "Bakery" is looked up as "Areas_Business/Bakery".
    const std::string name = Translate("Areas_Business/" + LocalizeName, overrideLanguage);
    if (Postfix.empty()) {
        return name;
    }
    // The string is built within this expression, while the formatter's temporary text is still
    // alive.
    return std::string(TrimText(coloredPostfix ? BusinessFormatter::AppendBusinessPostfix(name, Postfix)
                                               : BusinessFormatter::AppendBusinessPostfixNoColor(name, Postfix)));
}

std::string BusinessConfig::GetLocalizeFunction(const std::string& overrideLanguage) const {
    return Translate("Areas_Business/" + LocalizeFunction, overrideLanguage);
}

void BusinessConfig::Validate() const {
    // The result is ignored: the call is made to build the index, which fails on an empty or
    // repeated part.
    FindPart(typeid(BusinessConfigPart));
}

// Const, yet it fills the mutable index on its first call. The index holds raw pointers into
// Parts, so Parts must not change afterwards.
const BusinessConfigPart* BusinessConfig::FindPart(const std::type_info& type) const {
    if (!_isPartsBuilt) {
        for (const std::shared_ptr<BusinessConfigPart>& part : Parts) {
            Require(part != nullptr, "The business " + Id.Value + " has an empty part");
            // Through a reference typeid yields the part's real class; on the pointer it would
            // yield the pointer type.
            const BusinessConfigPart& typed = *part;
            // emplace refuses a class that is already in the index, which is how a second part of
            // one class is caught.
            Require(_parts.emplace(typeid(typed), part.get()).second,
                    "The business " + Id.Value + " has two parts " + part->GetType().Name());
        }
        _isPartsBuilt = true;
    }
    const auto found = _parts.find(type);
    return found == _parts.end() ? nullptr : found->second;
}

}  // namespace cr
