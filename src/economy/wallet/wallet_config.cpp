/*
 * Describes the wallet's list of currencies as its one field.
 */
#include "economy/wallet/wallet_config.h"

#include "economy/wallet/currency_config.h"

namespace cr {

DESCRIBE(WalletConfig) {
    FIELD(Currencies);
}

}  // namespace cr
