/*
 * Keeps a limited number of quests from one location's collection running and refills the free
 * places as quests are claimed. Activate binds the manager to the current location, puts the saved
 * quests back into the registry and ends with a start pass. After that a claim leads to a pass at
 * once, while a condition change merely raises a flag that Tick turns into one. An id enters the
 * saved list just before its quest starts and leaves it right after the quest is deactivated.
 */
#include "quests/managers/main_quests_manager.h"

#include <algorithm>

#include "app/analytics/i_analytics_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quests_collection.h"
#include "quests/model/quests_factory.h"

namespace cr {

DESCRIBE(MainQuestsManager::PersistentData) {
    FIELD(ActiveQuests);
}

std::string MainQuestsManager::Category() const {
    return _config ? _config->QuestsCollection->OnlineConfigId : std::string();
}

void MainQuestsManager::Activate(int /*level*/, bool isNewLevel) {
    _disposable.Dispose();
    _conditionsDisposable.Dispose();
    const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
    _config = all ? all->MainQuestsConfig : nullptr;
    if (!_config) {
        return;
    }
    const QuestsCollection& collection = *_config->QuestsCollection;
    if (!_data.TryLoad(SAVE_KEY) || isNewLevel) {
        _shouldStartNewQuests = false;
        _data.Reset();
        ForgetQuests(collection);
    }
    for (const auto& config : collection) {
        _generalQuestsManager->CacheQuestPersistentData(*config);
    }
    QuestRewardReceivedAction().AddListener(this, &MainQuestsManager::OnQuestRewardReceived).AddTo(_disposable);
    QuestConditionsMetAction().AddListener(this, &MainQuestsManager::OnQuestConditionsMet).AddTo(_disposable);
    for (const auto& config : collection) {
        for (const auto& condition : config->Conditions) {
            // Injected here because IsEligible calls IsValid on the conditions in the pass that
            // ends this method.
            _objectCreator->InjectInstance(condition);
            condition->AddChangeValidCallback([this] { _shouldStartNewQuests = true; }, _conditionsDisposable);
        }
    }
    std::vector<std::string>& ids = _data->ActiveQuests;
    // erase answers the next element, so the step forward belongs to the kept case: [a, x, b] with
    // x gone from the collection becomes [a, b] without skipping b.
    for (auto id = ids.begin(); id != ids.end();) {
        const QuestConfig<>* config = collection.Find(*id);
        if (!config) {
            id = ids.erase(id);
            continue;
        }
        if (!_generalQuestsManager->IsQuestActive(*config)) {
            _generalQuestsManager->ActivateQuest(_questsFactory->CreateQuestByConfig(*config));
        }
        ++id;
    }
    StartNextQuests();
}

bool MainQuestsManager::IsEligible(const QuestConfig<>& config) {
    if (_generalQuestsManager->IsQuestRewardReceived(config)) {
        return false;
    }
    const auto& ids = _data->ActiveQuests;
    if (std::find(ids.begin(), ids.end(), config.Id) != ids.end()) {
        return false;
    }
    if (!_generalQuestsManager->AreDependenciesRewarded(config)) {
        return false;
    }
    // A quest without conditions passes, as all_of is true for an empty range.
    return std::all_of(config.Conditions.begin(), config.Conditions.end(),
                       [](const auto& condition) { return condition->IsValid(); });
}

void MainQuestsManager::StartNextQuests() {
    // Cleared before the pass, so a condition that changes while quests are being started raises
    // it again and the next Tick makes another pass.
    _shouldStartNewQuests = false;
    if (!_config) {
        return;
    }
    const std::string category = Category();
    for (const auto& config : *_config->QuestsCollection) {
        // Counted again each round because a started quest takes a place: with a limit of 3 and 2
        // running, one quest starts and the next round returns. A reached quest keeps its place
        // until it is claimed.
        if (static_cast<int>(_generalQuestsManager->GetActiveQuests(category).size()) >=
            _config->MaxConcurrentQuestCount) {
            return;
        }
        if (!IsEligible(*config)) {
            continue;
        }
        auto quest = _questsFactory->CreateQuestByConfig(*config);
        _data->ActiveQuests.push_back(config->Id);
        _data.Save();
        _generalQuestsManager->StartQuest(quest);
        _analyticsManager->ReportStageStart(quest->Number(), category, config->Id);
    }
}

void MainQuestsManager::OnQuestConditionsMet(Quest<>* quest) {
    _analyticsManager->ReportStageFinish(quest->Number(), quest->Category(), quest->Id(), quest->Time());
}

void MainQuestsManager::OnQuestRewardReceived(Quest<>* quest) {
    if (quest->Category() != Category()) {
        return;
    }
    // Holds the quest through the deactivation, after which its id is still read. The place must
    // be free before StartNextQuests counts the running quests.
    const auto self = quest->shared_from_this();
    _generalQuestsManager->DeactivateQuest(self);
    std::erase(_data->ActiveQuests, quest->Id());
    _data.Save();
    StartNextQuests();
    _rewardReceived.Invoke();
}

bool MainQuestsManager::IsAllQuestComplete() const {
    if (!_config) {
        return false;
    }
    const auto& collection = *_config->QuestsCollection;
    return std::all_of(collection.begin(), collection.end(),
                       [this](const auto& config) { return _generalQuestsManager->IsQuestRewardReceived(*config); });
}

// Asks the registry about each definition, so it works for a collection other than the main one
// and needs no config.
int MainQuestsManager::CountQuestsHaveReward(const QuestsCollection& collection) {
    int count = 0;
    for (const auto& config : collection) {
        if (_generalQuestsManager->IsQuestActive(*config) && _generalQuestsManager->IsQuestConditionMet(*config) &&
            !_generalQuestsManager->IsQuestRewardReceived(*config)) {
            ++count;
        }
    }
    return count;
}

void MainQuestsManager::Tick() {
    if (_shouldStartNewQuests) {
        StartNextQuests();
    }
}

}  // namespace cr
