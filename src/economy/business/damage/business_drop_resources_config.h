#pragma once

#include <vector>

#include "economy/business/config/business_config.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

// What a hit on the business can cost the player: one of these amounts, drawn among those the wallet can pay.
class BusinessDropResourcesConfig : public BusinessConfigPart {
    REFLECTED(BusinessDropResourcesConfig, BusinessConfigPart)

public:
    std::vector<CurrencyAmount> DropCurrencyList;
};

}  // namespace cr
