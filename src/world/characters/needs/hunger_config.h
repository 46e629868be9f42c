#pragma once

#include "app/configs/config_base.h"

namespace cr {

// How long a kind of worker goes between meals. Each worker draws its own time from the range whenever its hunger
// switches on, so that a crew does not all go to eat at once.
class HungerConfig : public ConfigBase {
    REFLECTED(HungerConfig, ConfigBase)

public:
    float HungryTimeMin = 0;
    float HungryTimeMax = 0;

    void Validate() const override;
};

}  // namespace cr
