#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class CurrencyConfig;

// Every currency of the game, in the order in which they are shown.
class WalletConfig : public Asset {
    REFLECTED(WalletConfig, Asset)

public:
    std::vector<const CurrencyConfig*> Currencies;
};

}  // namespace cr
