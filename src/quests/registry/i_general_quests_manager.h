#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class QuestPersistentData;

// The one registry of running quests, by category. It relays each quest's events for all quests and for the quest's
// category, counts the quests whose goal was reached, and answers about any definition from its saved record.
class IGeneralQuestsManager {
public:
    using QuestAction = DisposableAction<Quest<void, void>*>;
    using QuestList = std::vector<std::shared_ptr<Quest<void, void>>>;

    virtual ~IGeneralQuestsManager() = default;

    // At every start of gameplay, before the category managers. A new location starts the count again.
    virtual void Activate(int level, bool isNewLevel) = 0;
    virtual int QuestFinishNumber() const = 0;

    // For every quest, then for the quest's category.
    virtual const QuestAction& QuestActivatedAction() const = 0;
    virtual const QuestAction& QuestProgressChangedAction() const = 0;
    virtual const QuestAction& QuestConditionsMetAction() const = 0;
    virtual const QuestAction& QuestRewardReceivedAction() const = 0;
    virtual const QuestAction& CategorizedQuestActivatedAction(const std::string& category) = 0;
    virtual const QuestAction& CategorizedQuestProgressChangedAction(const std::string& category) = 0;
    virtual const QuestAction& CategorizedQuestConditionsMetAction(const std::string& category) = 0;
    virtual const QuestAction& CategorizedQuestRewardReceivedAction(const std::string& category) = 0;

    // The running quests of a category in order of registration. The list of a category not seen before is made
    // empty and kept, so that it shows the quests registered later.
    virtual const QuestList& GetActiveQuests(const std::string& category) = 0;

    // Reports the start to analytics, then registers.
    virtual void StartQuest(const std::shared_ptr<Quest<void, void>>& quest) = 0;
    // Registers and activates, for a quest restored from the saves.
    virtual void ActivateQuest(const std::shared_ptr<Quest<void, void>>& quest) = 0;
    // Unregisters and disposes; a quest that is not registered is left alone.
    virtual void DeactivateQuest(const std::shared_ptr<Quest<void, void>>& quest) = 0;
    virtual void DeactivateAllQuestsInCategory(const std::string& category) = 0;

    // From the saved records; a definition that never ran answers false and gets no record.
    virtual bool IsQuestRewardReceived(const QuestConfig<void, void>& config) = 0;
    // Whether every quest that must be rewarded before this one (its DependencyToQuests) has been.
    virtual bool AreDependenciesRewarded(const QuestConfig<void, void>& config) = 0;
    virtual bool IsQuestActive(const QuestConfig<void, void>& config) = 0;
    virtual bool IsQuestConditionMet(const QuestConfig<void, void>& config) = 0;
    virtual void CacheQuestPersistentData(const QuestConfig<void, void>& config) = 0;
    // The first record cached under an id stays.
    virtual void CacheQuestPersistentData(const std::string& id, std::shared_ptr<QuestPersistentData> data) = 0;

    // The factory's quest for the definition, neither registered nor running.
    virtual std::shared_ptr<Quest<void, void>> CreateQuest(const QuestConfig<void, void>& config) = 0;
    // Forgets the record and wipes it from the saves.
    virtual void DeleteQuestData(const std::string& category, const std::string& id) = 0;
};

}  // namespace cr
