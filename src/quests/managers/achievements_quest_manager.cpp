/*
 * Keeps the achievements of the current location running and remembers their ids in a saved
 * record. Activate picks the two collections, loads or resets the record, brings back the quests
 * it lists and then starts those that are neither listed nor rewarded. Later events lead back to
 * StartAvailableQuests or take a rewarded quest off its list. A location may lack either
 * collection, and the methods here then pass over that half.
 */
#include "quests/managers/achievements_quest_manager.h"

#include <algorithm>

#include "economy/location/i_location_manager.h"
#include "quests/model/achievements_quests_config.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quests_collection.h"
#include "quests/model/quests_factory.h"

namespace cr {

DESCRIBE(AchievementsQuestManager::PersistentData) {
    FIELD(ActiveMainQuests);
    FIELD(ActiveSideQuests);
    FIELD(ClaimedRewards);
    FIELD(NeedViewNewNotification);
}

void AchievementsQuestManager::Activate(int /*level*/, bool isNewLevel) {
    // Releases the listeners of an earlier activation, which would otherwise answer a second time
    // beside the new ones.
    _disposable.Dispose();
    const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
    const auto* mainConfig = all ? all->AchievementsMainQuestsConfig : nullptr;
    const auto* sideConfig = all ? all->AchievementsSideQuestsConfig : nullptr;
    _main = mainConfig ? mainConfig->QuestsCollection : nullptr;
    _side = sideConfig ? sideConfig->QuestsCollection : nullptr;
    if (!_data.TryLoad(SAVE_KEY) || isNewLevel) {
        _data.Reset();
        // A location entered anew runs its achievements again from their records, which it keeps: a claimed one
        // stays claimed.
        for (const QuestsCollection* collection : {_main, _side}) {
            if (!collection) {
                continue;
            }
            for (const auto& config : *collection) {
                // Walks a copy of the list, because DeactivateQuest may take the quest out of the
                // original during the loop.
                for (const auto& quest :
                     IGeneralQuestsManager::QuestList(_generalQuestsManager->GetActiveQuests(config->Category))) {
                    if (quest->Id() == config->Id) {
                        _generalQuestsManager->DeactivateQuest(quest);
                    }
                }
            }
        }
    }
    Restore(_main, _data->ActiveMainQuests);
    Restore(_side, _data->ActiveSideQuests);
    _data.Save();
    StartAvailableQuests();
    // Added after the first start, so a condition met while quests are starting there does not
    // call StartAvailableQuests from inside itself.
    QuestConditionsMetAction().AddListener(this, [this](Quest<>*) { StartAvailableQuests(); }).AddTo(_disposable);
    QuestRewardReceivedAction().AddListener(this, &AchievementsQuestManager::OnQuestRewardReceived).AddTo(_disposable);
}

void AchievementsQuestManager::Restore(const QuestsCollection* collection, const std::vector<std::string>& ids) {
    if (!collection) {
        return;
    }
    for (const std::string& id : ids) {
        const QuestConfig<>* config = collection->Find(id);
        // An id that the collection lacks is skipped, and a quest that still runs is left alone,
        // so no second instance is made of it.
        if (config && !_generalQuestsManager->IsQuestActive(*config)) {
            _generalQuestsManager->ActivateQuest(_questsFactory->CreateQuestByConfig(*config));
        }
    }
}

void AchievementsQuestManager::StartAvailableQuests() {
    StartAvailable(_main, _data->ActiveMainQuests);
    StartAvailable(_side, _data->ActiveSideQuests);
    _data.Save();
}

void AchievementsQuestManager::StartAvailable(const QuestsCollection* collection, std::vector<std::string>& ids) {
    if (!collection) {
        return;
    }
    for (const auto& config : *collection) {
        // A claimed quest has left ids, so its reward record is what keeps it from starting again.
        // Dependencies are not tested here: CountQuestsHaveReward leaves a quest out until they
        // are rewarded.
        if (_generalQuestsManager->IsQuestRewardReceived(*config) ||
            std::find(ids.begin(), ids.end(), config->Id) != ids.end()) {
            continue;
        }
        // Listed before it starts: if its condition is met at once, the listener may run this
        // method again, and the search above then finds the id and starts no second instance.
        ids.push_back(config->Id);
        _generalQuestsManager->StartQuest(_questsFactory->CreateQuestByConfig(*config));
    }
}

void AchievementsQuestManager::OnQuestRewardReceived(Quest<>* quest) {
    if (_main && quest->Category() == _main->OnlineConfigId) {
        std::erase(_data->ActiveMainQuests, quest->Id());
    } else if (_side && quest->Category() == _side->OnlineConfigId) {
        std::erase(_data->ActiveSideQuests, quest->Id());
    }
}

int AchievementsQuestManager::CountQuestsHaveReward(const QuestsCollection& collection) {
    int count = 0;
    for (const auto& config : collection) {
        if (_generalQuestsManager->AreDependenciesRewarded(*config) && _generalQuestsManager->IsQuestActive(*config) &&
            !_generalQuestsManager->IsQuestRewardReceived(*config) &&
            _generalQuestsManager->IsQuestConditionMet(*config)) {
            ++count;
        }
    }
    return count;
}

bool AchievementsQuestManager::NeedViewNewNotification() const {
    return _data && _data->NeedViewNewNotification;
}

void AchievementsQuestManager::SetNeedViewNewNotification(bool value) {
    // Until Activate has filled the record there is nowhere to keep the value, so it is dropped
    // and no event is raised.
    if (!_data) {
        return;
    }
    _data->NeedViewNewNotification = value;
    _data.Save();
    _newNotificationChanged.Invoke();
}

std::string AchievementsQuestManager::MainQuestsCategory() const {
    return _main ? _main->OnlineConfigId : std::string();
}

std::string AchievementsQuestManager::SideQuestsCategory() const {
    return _side ? _side->OnlineConfigId : std::string();
}

}  // namespace cr
