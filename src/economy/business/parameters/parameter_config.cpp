/*
 * Maps the sheet columns of a business's parameters onto config objects and answers what a
 * parameter costs and how high it may go on a given business level. Currencies and progressions
 * arrive as two private lists, which CompleteLoad pairs by index into ParameterConfigPrices.
 * PriceFor picks an entry of that list and IsUpgradable judges the entry it returns, so for sheet
 * records both need CompleteLoad to have run.
 */
#include "economy/business/parameters/parameter_config.h"

#include <algorithm>

#include "app/sheets/converters/progression_converter.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/parameters/parameter_type_config_converter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(ParameterConfig::ParameterConfigPrice) {
    FIELD(PriceResource);
    FIELD(PriceProgression);
}

DESCRIBE(ParameterConfig) {
    FIELD(Type).Column("").Converter<ParameterTypeConfigConverter>();
    FIELD(Name).Column("ParameterName");
    FIELD(LocalizeNameKey).Column("ParameterLocalizeNameKey");
    FIELD(Icon);
    FIELD(Description).Column("ParameterLocalizeDescriptionKey");
    FIELD(ValueProgression).Column("ParameterValue").Converter<ProgressionConverter>();
    FIELD(ParameterConfigPrices);
    FIELD(Borders).Column("ParameterLevelBorders");
    // Both lists come from the column "ParameterPrice", read by two converters; entry i of one
    // belongs to entry i of the other.
    FIELD(_priceResources).Column("ParameterPrice").Converter<CurrencyConverter>();
    FIELD(_priceProgressions).Column("ParameterPrice").Converter<ProgressionConverter>();
}

DESCRIBE(BusinessParameterConfig) {
    FIELD(Parameters).Column("").Delimiter("ParameterName");
}

std::string ParameterConfig::GetLocalizedName(const std::string& overrideLanguage) const {
    return Translate("Parameters/" + LocalizeNameKey, overrideLanguage);
}

std::string ParameterConfig::GetLocalizedDescription(const std::string& overrideLanguage) const {
    return Translate("Parameters/" + Description, overrideLanguage);
}

const ParameterConfig::ParameterConfigPrice* ParameterConfig::PriceFor(int businessLevel) const {
    if (ParameterConfigPrices.empty()) {
        return nullptr;
    }
    // With three entries, level 2 gives index 1, level 0 gives -1 and is raised to 0, and level 9
    // is cut to 2. The empty case must return first, since std::clamp is undefined when its upper
    // bound is below its lower one.
    const int index = std::clamp(businessLevel - 1, 0, static_cast<int>(ParameterConfigPrices.size()) - 1);
    return &ParameterConfigPrices[index];
}

int ParameterConfig::BorderFor(int businessLevel) const {
    if (Borders.empty()) {
        return 0;
    }
    // No 1 is subtracted here, unlike in PriceFor: with borders 5, 10, 20, level 1 gives 10 and
    // level 7 gives 20.
    return Borders[std::clamp(businessLevel, 0, static_cast<int>(Borders.size()) - 1)];
}

// A sheet row with a price currency but no progression keeps its place, as a level on which the parameter cannot be
// raised; the converter has already dropped rows without a currency.
void ParameterConfig::CompleteLoad() {
    // With neither list filled, prices that were loaded directly into ParameterConfigPrices are
    // kept.
    if (_priceResources.empty() && _priceProgressions.empty()) {
        return;
    }
    ParameterConfigPrices.clear();
    for (size_t i = 0; i < _priceResources.size(); ++i) {
        ParameterConfigPrices.push_back(
            {_priceResources[i], i < _priceProgressions.size() ? _priceProgressions[i] : nullptr});
    }
}

bool BusinessParameterExtensions::IsUpgradable(const ParameterConfig& config, int businessLevel) {
    const ParameterConfig::ParameterConfigPrice* price = config.PriceFor(businessLevel);
    return price && price->PriceProgression;
}

}  // namespace cr
