/*
 * Describes a currency and checks that its ConvertTo chain ends, since the wallet follows it until
 * null.
 */
#include "economy/wallet/currency_config.h"

#include <unordered_set>

#include "engine/core/format.h"

namespace cr {

DESCRIBE(CurrencyConfig) {
    FIELD(Config);
    FIELD(ConvertTo);
}

void CurrencyConfig::Validate() const {
    // Holds this currency from the start, so A to B to A fails when A comes up again.
    std::unordered_set<const CurrencyConfig*> passed{this};
    for (const CurrencyConfig* next = ConvertTo; next; next = next->ConvertTo) {
        Require(passed.insert(next).second, Format("The currency {0} converts into itself", Guid.Value));
    }
}

}  // namespace cr
