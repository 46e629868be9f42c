/*
 * Describes List, the field that the record takes over from ListWrapper.
 */
#include "economy/wallet/currency_list.h"

#include "economy/wallet/currency_config.h"

namespace cr {

DESCRIBE(CurrencyList) {
    FIELD(List);
}

}  // namespace cr
