#include "economy/business/income/business_income_config.h"

#include "app/sheets/converters/progression_converter.h"
#include "app/sheets/table_record_converter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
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

// A sheet starts a first entry even where a business needs no inputs; such an entry names no currency. A config
// written in JSON names its output directly and has no sheet text to resolve.
void BusinessIncomeConfig::CompleteLoad() {
    std::erase_if(RequiredResources, [](const auto& required) { return !required || !required->Resource; });
    if (!_outputResourcesType.empty()) {
        OutputResourceType = FindConfigById<CurrencyConfig>(_outputResourcesType);
    }
}

}  // namespace cr
