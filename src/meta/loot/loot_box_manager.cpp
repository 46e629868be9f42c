/*
 * Opens loot boxes: rolls once for a group, collects the rewards won, and on request grants them
 * and shows the chest window. OpenLootBox uses GenerateRewards unless it is handed rewards, and
 * GenerateRewards leaves the choice within a group to DrawGroup. One settings object is shared by
 * the opens, with its flags set in the constructor and only Placement changing.
 */
#include "meta/loot/loot_box_manager.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/frame/engine.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/windows/i_window_manager.h"
#include "windows/rewards/chest_window.h"

namespace cr {

DESCRIBE(LootBoxManager::PersistentData) {}
DESCRIBE(LootBoxManager) {}

LootBoxManager::LootBoxManager() {
    _settingsTakeReward.IsPlaySound = false;
    _settingsTakeReward.IsWithWindow = false;
    _settingsTakeReward.IsViewAnim = false;
    _settingsTakeReward.IsNeedInvokeEvent = false;
}

void LootBoxManager::Initialize() {
    _persistentData.Load(SaveKey);
}

const LootBoxConfig* LootBoxManager::CurrentTargetLootbox(const HeroRecruitingConfig& heroRecruitingConfig) const {
    return heroRecruitingConfig.TargetLootbox;
}

LootBoxManager::Rewards LootBoxManager::OpenLootBox(const LootBoxConfig& lootBoxConfig, std::string placement,
                                                    std::optional<Rewards> rewards, int count, bool autoAcceptReward,
                                                    std::function<void()> reopenClickAction, bool isCallEvent) {
    // Rewards that are given but empty still count as given, so nothing is drawn.
    Rewards opened = rewards ? std::move(*rewards) : GenerateRewards(lootBoxConfig);
    // Without this the rewards are only returned: nothing is granted or shown, and placement,
    // count and reopenClickAction go unused.
    if (autoAcceptReward) {
        _settingsTakeReward.Placement = std::move(placement);
        (void)_rewardManager->Accept(opened, _settingsTakeReward);
        ChestWindow::Payload payload;
        payload.LootBoxConfig = &lootBoxConfig;
        // Copied, since the same list is returned below.
        payload.Rewards = opened;
        payload.Count = count;
        payload.OnReopen = std::move(reopenClickAction);
        (void)_windowManager->Open<ChestWindow>(std::move(payload));
    }
    if (isCallEvent) {
        OnLootBoxChanged.Invoke(&lootBoxConfig);
    }
    return opened;
}

std::map<int, ILootBoxManager::ProbabilitiesByGroup> LootBoxManager::GetAllProbabilites(
    const LootBoxConfig& lootBoxConfig) const {
    std::map<int, ProbabilitiesByGroup> result;
    for (size_t index = 0; index < lootBoxConfig.RewardsByGroup.size(); ++index) {
        // Indexing creates the entry, so a group without rewards still keeps its number, with an
        // empty list.
        ProbabilitiesByGroup& group = result[static_cast<int>(index)];
        for (const auto& entry : lootBoxConfig.RewardsByGroup[index].RewardsInGroup) {
            group.Probabilities.emplace_back(entry.Reward, entry.Probability);
        }
    }
    return result;
}

LootBoxManager::Rewards LootBoxManager::GenerateRewards(const LootBoxConfig& lootBoxConfig) const {
    Rewards rewards;
    for (const auto& group : lootBoxConfig.RewardsByGroup) {
        if (group.RewardsInGroup.empty()) {
            continue;
        }
        if (auto reward = DrawGroup(group, GameRandom().Range(0, 100))) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

std::shared_ptr<IReward> LootBoxManager::DrawGroup(const LootBoxConfig::RewardByGroup& group, int roll) const {
    double sum = 0;
    for (const auto& entry : group.RewardsInGroup) {
        if (entry.Condition) {
            // The condition comes from the config, so it gets its services here, before IsValid
            // may use them.
            _objectCreator->InjectInstance(entry.Condition);
            if (!entry.Condition->IsValid()) {
                // A failed entry adds no weight, which moves the later entries down to lower
                // rolls.
                continue;
            }
        }
        sum += entry.Probability;
        // With weights 30 and 50, a roll of 60 passes 30 and stops at 80, the second entry; a roll
        // of 90 falls through to null.
        if (sum >= roll) {
            return entry.Reward;
        }
    }
    return nullptr;
}

}  // namespace cr
