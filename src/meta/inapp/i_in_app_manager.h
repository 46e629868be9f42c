#pragma once

#include <string>

namespace cr {

class InAppConfig;

// The store of real-money products. The game has no store: a purchase completes at once and charges nothing.
class IInAppManager {
public:
    virtual ~IInAppManager() = default;

    // The price as the store shows it; empty for a product it does not know.
    virtual std::string GetPrice(const std::string& skuId) const = 0;
    // Completes a purchase of the product and answers whether it went through.
    virtual bool Buy(const InAppConfig& product) = 0;
};

}  // namespace cr
