#pragma once

#include <memory>

#include "meta/rewards/settings_take_reward.h"
#include "world/characters/character.h"

namespace cr {

class DeathAbility;
class IReward;
class IRewardManager;

// Pays the player for each death of its character, without the reward window. Without a reward it pays nothing.
class RewardOnDeathAbility : public Ability<Character> {
    REFLECTED(RewardOnDeathAbility, Ability<Character>)

public:
    static constexpr const char* PLACEMENT = "Character.RewardOnDeathAbility";

    void SetupReward(std::shared_ptr<IReward> reward) { _reward = std::move(reward); }
    void AcceptReward(Character& character);

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }

    Injected<IRewardManager> _rewardManager;
    std::shared_ptr<IReward> _reward;
    Handle<DeathAbility> _deathAbility;
    SettingsTakeReward _settingsTakeReward{.Placement = PLACEMENT, .IsWithWindow = false};
    CompositeDisposable _disposable;
};

}  // namespace cr
