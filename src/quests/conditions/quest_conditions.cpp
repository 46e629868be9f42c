/*
 * Holds the rules on quests that need more than one registry call, and the field descriptions of
 * all the quest rules. IsValid computes its answer anew from the managers on each call, while the
 * callbacks merely tell the holder to ask again.
 */
#include "quests/conditions/quest_conditions.h"

#include "quests/managers/i_achievements_quest_manager.h"
#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

DESCRIBE(QuestActiveCondition) {
    // Described as questConfig, while the two rules below use the member's own name.
    FIELD(QuestConfig).Named("questConfig").Required();
}

DESCRIBE(QuestCompleteCondition) {
    FIELD(QuestConfig).Required();
}

DESCRIBE(QuestConditionsMetCondition) {
    FIELD(QuestConfig).Required();
}

DESCRIBE(HaveQuestsRewardsCondition) {
    FIELD(questsCollections);
}

DESCRIBE(HasNewAchievementCondition) {}

namespace {

// Fits a callback without arguments to an action that passes the quest. The lambda keeps its own
// copy of the callback, since the listener outlives this call.
void CallOn(const IGeneralQuestsManager::QuestAction& action, const Object* owner, const ICondition::Callback& callback,
            IGroupedDisposable& group) {
    action.AddListener(owner, [callback](Quest<>*) { callback(); }).AddTo(group);
}

}  // namespace

bool HaveQuestsRewardsCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    int count = 0;
    for (const QuestsCollection* collection : questsCollections) {
        if (!collection) {
            continue;
        }
        for (const std::shared_ptr<Quest<>>& quest :
             _generalQuestsManager->GetActiveQuests(collection->OnlineConfigId)) {
            // Only a quest that has reached its goal and is still unclaimed goes on to the
            // dependency check.
            if (!quest->IsConditionsMet() || quest->IsRewardReceived()) {
                continue;
            }
            // Of three quests with their goal met, one claimed and one with an unclaimed
            // dependency, only the third counts: count is 1 and the rule holds.
            count += _generalQuestsManager->AreDependenciesRewarded(*quest->Config) ? 1 : 0;
        }
    }
    return count > 0;
}

void HaveQuestsRewardsCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    CallOn(_generalQuestsManager->QuestActivatedAction(), this, callback, group);
    CallOn(_generalQuestsManager->QuestConditionsMetAction(), this, callback, group);
    CallOn(_generalQuestsManager->QuestProgressChangedAction(), this, callback, group);
    // A claim can change the answer both ways: it takes the quest itself out of the count, and may
    // free another that depends on it.
    CallOn(_generalQuestsManager->QuestRewardReceivedAction(), this, callback, group);
}

bool HasNewAchievementCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    return _achievementsQuestManager->NeedViewNewNotification();
}

void HasNewAchievementCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _achievementsQuestManager->OnNewNotificationChanged().AddListener(this, callback).AddTo(group);
}

}  // namespace cr
