#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/disposable_action.h"

namespace cr {

class HeroRecruitingConfig;
class IReward;
class LootBoxConfig;

class IReadOnlyLootBoxManager {
public:
    virtual ~IReadOnlyLootBoxManager() = default;

    // The box that a recruiting box opens; null where its content names none.
    virtual const LootBoxConfig* CurrentTargetLootbox(const HeroRecruitingConfig& heroRecruitingConfig) const = 0;
};

// Draws the contents of loot boxes, grants them and shows them in the chest window.
class ILootBoxManager : public IReadOnlyLootBoxManager {
public:
    using Rewards = std::vector<std::shared_ptr<IReward>>;

    // Every entry of a group with its chance, conditions or not.
    struct ProbabilitiesByGroup {
        std::vector<std::pair<std::shared_ptr<IReward>, double>> Probabilities;
    };

    // Raised with a box that was opened.
    DisposableAction<const LootBoxConfig*> OnLootBoxChanged;

    // Draws the box unless `rewards` are given. With `autoAcceptReward` the rewards are credited at once under the
    // placement and the chest window shows them, `count` on its open-again button, which calls `reopenClickAction`.
    // Answers with the rewards of this open.
    virtual Rewards OpenLootBox(const LootBoxConfig& lootBoxConfig, std::string placement,
                                std::optional<Rewards> rewards, int count, bool autoAcceptReward,
                                std::function<void()> reopenClickAction, bool isCallEvent) = 0;
    // By group index, in the box's order.
    virtual std::map<int, ProbabilitiesByGroup> GetAllProbabilites(const LootBoxConfig& lootBoxConfig) const = 0;
    // One draw of every group, in group order; a group that gives nothing adds nothing. The rewards are the box's
    // own objects.
    virtual Rewards GenerateRewards(const LootBoxConfig& lootBoxConfig) const = 0;
};

}  // namespace cr
