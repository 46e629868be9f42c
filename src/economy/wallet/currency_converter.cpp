/*
 * Turns the Guid read from the cell into the config that FindConfigById returns for it.
 */
#include "economy/wallet/currency_converter.h"

#include "economy/wallet/currency_config.h"

namespace cr {

DESCRIBE(CurrencyConverter) {
    FIELD(_currencyType).Column("CurrencyType");
}

const CurrencyConfig* CurrencyConverter::ConvertGeneric() {
    return FindConfigById<CurrencyConfig>(_currencyType);
}

}  // namespace cr
