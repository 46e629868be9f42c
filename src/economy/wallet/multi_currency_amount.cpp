/*
 * Describes the entries of a price as its one field.
 */
#include "economy/wallet/multi_currency_amount.h"

namespace cr {

DESCRIBE(MultiCurrencyAmount) {
    FIELD(List);
}

}  // namespace cr
