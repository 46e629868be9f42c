#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/inapp/i_in_app_manager.h"

namespace cr {

class IConfigProvider;

// Reads the prices from the product list. Every purchase completes at once and nothing is charged.
class InAppManager : public Object, public IInAppManager {
    REFLECTED(InAppManager, Object)

public:
    std::string GetPrice(const std::string& skuId) const override;
    bool Buy(const InAppConfig& product) override;

private:
    Injected<IConfigProvider> _configProvider;
};

}  // namespace cr
