/*
 * Maps a sheet row onto an amount, with the currency resolved by CurrencyConverter and the value
 * read from its own cell.
 */
#include "economy/wallet/currency_amount_converter.h"

#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"

namespace cr {

DESCRIBE(CurrencyAmount::CurrencyAmountConverter) {
    FIELD(_currencyType).Column("").Converter<CurrencyConverter>();
    FIELD(_currencyValue).Column("CurrencyValue");
}

}  // namespace cr
