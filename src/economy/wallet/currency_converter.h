#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class CurrencyConfig;

// A currency from the cell "CurrencyType", which holds its Guid; none when no currency has it.
class CurrencyConverter : public TableRecordConverter<const CurrencyConfig*> {
    REFLECTED(CurrencyConverter, TableRecordConverter<const CurrencyConfig*>)

public:
    const CurrencyConfig* ConvertGeneric() override;

private:
    std::string _currencyType;
};

}  // namespace cr
