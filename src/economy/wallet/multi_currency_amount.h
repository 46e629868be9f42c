#pragma once

#include <vector>

#include "economy/wallet/currency_amount.h"

namespace cr {

// A price in several currencies, in order. Entries are not merged: a currency may appear twice, and each entry is
// checked against the whole balance on its own.
struct MultiCurrencyAmount {
    RECORD(MultiCurrencyAmount)

    std::vector<CurrencyAmount> List;

    void Add(CurrencyAmount amount) { List.push_back(std::move(amount)); }

    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
};

}  // namespace cr
