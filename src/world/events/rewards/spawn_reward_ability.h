#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "framework/units/ability.h"
#include "world/events/rewards/currency_group.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class IObjectCreator;
class RewardContainer;

// Drops a reward chest into the world, filled with currency sized from the location's current business income. The
// gang attack and the police event pay this way.
class SpawnRewardAbility : public Ability<GameUnit> {
    REFLECTED(SpawnRewardAbility, Ability<GameUnit>)

public:
    // A new chest at the position, opened by a tap. Nothing is dropped when there is nothing to pay.
    void SpawnReward(Vec3 position, const std::string& placement);

private:
    Injected<IObjectCreator> _objectCreator;
    Handle<RewardContainer> _rewardContainer;  // the chest's template
    float _rewardMultiplier = 1;
    std::vector<CurrencyGroup> _maxAvailableCurrencyGroups;
    std::vector<CurrencyGroup> _randomCurrencyGroups;
};

}  // namespace cr
