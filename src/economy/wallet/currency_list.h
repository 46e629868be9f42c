#pragma once

#include <vector>

#include "app/utilities/serializable_dictionary.h"
#include "engine/types/reflection.h"

namespace cr {

class CurrencyConfig;

// A list of currencies that can stand as a value of a table.
struct CurrencyList : ListWrapper<const CurrencyConfig*> {
    RECORD(CurrencyList)
};

}  // namespace cr
