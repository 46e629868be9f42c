#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class ILootBoxManager;
class IObjectCreator;
class IWindowManager;
class UIParticlesManager;

// Credits rewards to their stores, shows the reward window for a list that asks for it, and flies the icons to the
// HUD. It never merges rewards: the window combines like ones for display.
class RewardManager : public Object, public IRewardManager {
    REFLECTED(RewardManager, Object)

public:
    RewardManager();

    void Accept(std::shared_ptr<IReward> reward, const SettingsTakeReward& settings) override;
    Task<> Accept(std::vector<std::shared_ptr<IReward>> rewards, SettingsTakeReward settings) override;
    void AfterCloseWindow(const std::vector<std::shared_ptr<IReward>>& rewards,
                          const SettingsTakeReward& settings) override;

private:
    // Each loot box in the list gives way to one roll of its contents.
    std::vector<std::shared_ptr<IReward>> GenerateRewards(const std::vector<std::shared_ptr<IReward>>& rewards) const;
    void PlaySound() const;

    Injected<UIParticlesManager> _particlesManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IWindowManager> _windowManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Injected<ILootBoxManager> _lootBoxManager;
    // The silent options with which a windowed list is credited; each list grant sets its placement first.
    SettingsTakeReward _settingsTakeRewardForList;
};

}  // namespace cr
