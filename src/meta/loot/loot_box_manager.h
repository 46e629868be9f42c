#pragma once

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/types/reflection.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_config.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

class IObjectCreator;
class IRewardManager;
class IWindowManager;

class LootBoxManager : public Object, public ILootBoxManager, public IInitializableSync {
    REFLECTED(LootBoxManager, Object)

public:
    static constexpr const char* SaveKey = "LootBox";

    // Holds nothing yet; the key marks that the boxes have started.
    struct PersistentData {
        RECORD(PersistentData)
    };

    LootBoxManager();

    void Initialize() override;

    const LootBoxConfig* CurrentTargetLootbox(const HeroRecruitingConfig& heroRecruitingConfig) const override;
    Rewards OpenLootBox(const LootBoxConfig& lootBoxConfig, std::string placement, std::optional<Rewards> rewards,
                        int count, bool autoAcceptReward, std::function<void()> reopenClickAction,
                        bool isCallEvent) override;
    std::map<int, ProbabilitiesByGroup> GetAllProbabilites(const LootBoxConfig& lootBoxConfig) const override;
    Rewards GenerateRewards(const LootBoxConfig& lootBoxConfig) const override;

    // The reward of one group for a roll of 0 to 99, or null. Conditions are read now.
    std::shared_ptr<IReward> DrawGroup(const LootBoxConfig::RewardByGroup& group, int roll) const;

private:
    Injected<IWindowManager> _windowManager;
    Injected<IProgressManager> _progressManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IRewardManager> _rewardManager;
    Saved<PersistentData> _persistentData;
    // Silent: the chest window shows the rewards and completes the grant when it closes.
    SettingsTakeReward _settingsTakeReward;
};

}  // namespace cr
