/*
 * Sizes the currency rewards from the two group lists and the multiplier, instantiates the
 * container template at the given position, then hands it the rewards and the placement; the order
 * is fixed, since SetupRewards needs the new container.
 */
#include "world/events/rewards/spawn_reward_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "world/events/rewards/reward_container.h"

namespace cr {

DESCRIBE(SpawnRewardAbility) {
    FIELD(_rewardContainer).Required();
    FIELD(_rewardMultiplier);
    FIELD(_maxAvailableCurrencyGroups);
    FIELD(_randomCurrencyGroups);
}

void SpawnRewardAbility::SpawnReward(Vec3 position, const std::string& placement) {
    auto rewards =
        CurrencyRewardSizing::MakeRewards(_maxAvailableCurrencyGroups, _randomCurrencyGroups, _rewardMultiplier);
    RewardContainer& chest = _objectCreator->Instantiate(*_rewardContainer, nullptr, position);
    chest.SetupRewards(std::move(rewards), false, placement);
}

}  // namespace cr
