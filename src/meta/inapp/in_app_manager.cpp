/*
 * Answers price queries by walking the configured product list, and accepts purchases without
 * looking at the product.
 */
#include "meta/inapp/in_app_manager.h"

#include "app/configs/i_config_provider.h"
#include "meta/inapp/in_app_config.h"

namespace cr {

DESCRIBE(InAppManager) {}

std::string InAppManager::GetPrice(const std::string& skuId) const {
    // The first entry with a matching SKUId wins.
    for (const InAppConfig* product : _configProvider->Get<InAppCollection>().Products) {
        if (product->SKUId == skuId) {
            return product->Price;
        }
    }
    return {};
}

bool InAppManager::Buy(const InAppConfig&) {
    return true;
}

}  // namespace cr
