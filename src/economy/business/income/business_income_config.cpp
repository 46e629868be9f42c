#include "economy/business/income/business_income_config.h"

#include "app/sheets/converters/progression_converter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
#include "engine/content/content.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(BusinessIncomeConfig::RequiredResource) {
    FIELD(Resource).Column("").Converter<CurrencyConverter>();
    FIELD(Progression).Column("").Converter<ProgressionConverter>();
}

DESCRIBE(BusinessIncomeConfig) {
    FIELD(OutputResourceType);
    FIELD(WorkersName).Column("IncomeWorkersName");
    FIELD(RequiredResources).Column("Require").Delimiter("RequireCurrencyType");
    FIELD(_outputResourcesType).Column("OutputResourcesType");
}

std::string BusinessIncomeConfig::GetLocalizedWorkerName() const {
    return Translate("Areas_Business/" + WorkersName);
}

// A config written in JSON names its currency directly and has no sheet text to resolve.
void BusinessIncomeConfig::CompleteLoad() {
    // The sheet gives a business without inputs one empty input row, which no wallet could ever pay.
    std::erase_if(RequiredResources, [](const auto& required) { return !required || !required->Resource; });
    if (_outputResourcesType.empty()) {
        return;
    }
    OutputResourceType = nullptr;
    for (const CurrencyConfig* currency : GameContent().All<CurrencyConfig>()) {
        if (currency->Guid.Value == _outputResourcesType) {
            OutputResourceType = currency;
            break;
        }
    }
}

}  // namespace cr
