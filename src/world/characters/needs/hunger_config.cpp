/*
 * Reads both ends of the hunger range and rejects a negative or reversed one.
 */
#include "world/characters/needs/hunger_config.h"

namespace cr {

DESCRIBE(HungerConfig) {
    FIELD(HungryTimeMin);
    FIELD(HungryTimeMax);
}

void HungerConfig::Validate() const {
    Require(HungryTimeMin >= 0 && HungryTimeMin <= HungryTimeMax, "The hunger times must run from 0 or more upwards");
}

}  // namespace cr
