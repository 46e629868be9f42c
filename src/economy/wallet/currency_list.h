#pragma once

#include <vector>

#include "engine/types/reflection.h"

namespace cr {

class CurrencyConfig;

// A list of currencies that can stand as a value of a map.
struct CurrencyList {
    RECORD(CurrencyList)

    std::vector<const CurrencyConfig*> List;
};

}  // namespace cr
