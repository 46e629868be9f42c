/*
 * Pays the stored reward through the reward manager when the character's death ability raises its
 * event while this ability is active. The death ability is looked up at initialization, and
 * without one nothing is subscribed.
 */
#include "world/characters/health/reward_on_death_ability.h"

#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "world/characters/health/death_ability.h"

namespace cr {

DESCRIBE(RewardOnDeathAbility) {
    FIELD(_reward);
}

void RewardOnDeathAbility::Initialize() {
    Base::Initialize();
    _deathAbility = GetAbility<DeathAbility>();
}

void RewardOnDeathAbility::OnActivated() {
    Base::OnActivated();
    if (_deathAbility) {
        _deathAbility->DiedAction.AddListener(this, &RewardOnDeathAbility::AcceptReward).AddTo(_disposable);
    }
}

void RewardOnDeathAbility::AcceptReward(Character&) {
    // The reward is read at the death itself, so one set after activation still counts.
    if (_reward) {
        _rewardManager->Accept(_reward, _settingsTakeReward);
    }
}

}  // namespace cr
