#pragma once

#include "app/configs/composite_config.h"
#include "app/configs/config_base.h"

namespace cr {

// One currency of the game. Saves and sheets name it by its Guid.
class CurrencyConfig : public ConfigBase {
    REFLECTED(CurrencyConfig, ConfigBase)

public:
    // Icon, name and the like.
    CompositeConfig Config;
    // Another currency that is credited with every increase of this one, and so on down the chain.
    const CurrencyConfig* ConvertTo = nullptr;

    // Refuses a chain that comes back to a currency it has passed.
    void Validate() const override;
};

}  // namespace cr
