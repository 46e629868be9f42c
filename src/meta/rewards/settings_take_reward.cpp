/*
 * Registers the options of a grant with reflection; StartAnimPoint alone is marked optional, since
 * an empty handle has a meaning.
 */
#include "meta/rewards/settings_take_reward.h"

#include "engine/scene/transform.h"

namespace cr {

DESCRIBE(SettingsTakeReward) {
    FIELD(StateReward);
    FIELD(Placement);
    FIELD(StartAnimPoint).Optional();
    FIELD(IsPlaySound);
    FIELD(IsWithWindow);
    FIELD(IsViewAnim);
    FIELD(IsNeedInvokeEvent);
    FIELD(IsCreditedOnClose);
}

}  // namespace cr
