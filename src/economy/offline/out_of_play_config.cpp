/*
 * Describes the settings of the offline income, and marks both currencies and the condition as
 * fields that must be set.
 */
#include "economy/offline/out_of_play_config.h"

#include "economy/wallet/currency_config.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(OutOfPlayConfig) {
    FIELD(BucksCurrency).Required();
    FIELD(BulletsCurrency).Required();
    FIELD(MinTime);
    FIELD(MaxTime);
    FIELD(AdFactor);
    FIELD(Condition).Required();
}

}  // namespace cr
