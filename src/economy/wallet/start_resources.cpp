/*
 * Describes both lists of a location's start resources, and their entries, which must name a
 * currency.
 */
#include "economy/wallet/start_resources.h"

#include "economy/wallet/currency_config.h"

namespace cr {

DESCRIBE(StartResources::Resource) {
    FIELD(CurrencyConfig).Required();
    FIELD(Value);
}

DESCRIBE(StartResources) {
    FIELD(StartValues);
    FIELD(DontClearValues);
}

}  // namespace cr
