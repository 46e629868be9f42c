/*
 * Counts the quests of a category that are met but not yet claimed, and clears a collection by
 * deactivating its running quests and deleting their records.
 */
#include "quests/managers/base_quests_manager.h"

#include <algorithm>

#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"

namespace cr {

int BaseQuestsManager::GetActiveQuestWithConditionMetCount() {
    const auto& quests = ActiveQuests();
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const auto& quest) {
        return quest->IsConditionsMet() && !quest->IsRewardReceived();
    }));
}

void BaseQuestsManager::ForgetQuests(const QuestsCollection& collection) {
    for (const auto& config : collection) {
        // A copy, so DeactivateQuest can change the manager's own list while this loop runs.
        const auto quests = _generalQuestsManager->GetActiveQuests(config->Category);
        for (const auto& quest : quests) {
            if (quest->Id() == config->Id) {
                _generalQuestsManager->DeactivateQuest(quest);
            }
        }
        _generalQuestsManager->DeleteQuestData(config->Category, config->Id);
    }
}

}  // namespace cr
