/*
 * Compares a reward with the marker's samples, passing over empty ones; a marker with no samples
 * matches nothing.
 */
#include "windows/effects/point_to_finish_anim.h"

#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(PointToFinishAnim) {
    FIELD(_rewardTypes);
    FIELD(_point).Optional();
}

bool PointToFinishAnim::IsFind(const IReward& reward) const {
    for (const auto& sample : _rewardTypes) {
        if (sample && sample->SameAs(&reward)) {
            return true;
        }
    }
    return false;
}

}  // namespace cr
