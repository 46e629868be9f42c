#pragma once

#include "app/sheets/table_record_converter.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

// An amount from the cells "CurrencyType" and "CurrencyValue". An unknown currency gives an amount without one, which
// is a content error. The amount finds its services on first use.
class CurrencyAmount::CurrencyAmountConverter : public TableRecordConverter<CurrencyAmount> {
    REFLECTED(CurrencyAmount::CurrencyAmountConverter, TableRecordConverter<CurrencyAmount>)

public:
    CurrencyAmount ConvertGeneric() override { return CurrencyAmount(_currencyType, _currencyValue); }

private:
    const CurrencyConfig* _currencyType = nullptr;
    double _currencyValue = 0;
};

}  // namespace cr
