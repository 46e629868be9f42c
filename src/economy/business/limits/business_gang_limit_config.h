#pragma once

#include <memory>

#include "app/progressions/i_progression.h"
#include "economy/business/config/business_config.h"

namespace cr {

// How many people a business lets the player's crew hold, by its level (the value at level - 1).
class BusinessGangLimitConfig : public BusinessConfigPart {
    REFLECTED(BusinessGangLimitConfig, BusinessConfigPart)

public:
    std::shared_ptr<IProgression> ValueProgression;
};

}  // namespace cr
