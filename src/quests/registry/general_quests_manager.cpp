/*
 * Registers quests, relays their events and answers questions about their saved state. A quest
 * enters through StartQuest or ActivateQuest, which subscribe to its events; those events then
 * pass through the OnQuest handlers to the listeners, until one of the Deactivate methods disposes
 * the quest and its subscriptions. Questions about a definition go through a cache of saved
 * records instead, so they also work for quests that are not running. The location's activation
 * condition decides only whether the sound of a met goal plays.
 */
#include "quests/registry/general_quests_manager.h"

#include <algorithm>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "engine/frame/engine.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quests_factory.h"

namespace cr {

DESCRIBE(GeneralQuestsManager::PersistentData) {
    FIELD(QuestFinishNumber);
}

// Loads the count at startup, so that QuestFinishNumber can be read before the first Activate;
// without a usable save it starts afresh.
void GeneralQuestsManager::Initialize() {
    if (!_data.TryLoad(SAVE_KEY)) {
        _isActive = false;
        Reset();
    }
}

void GeneralQuestsManager::Reset() {
    _data.Reset();
}

void GeneralQuestsManager::Activate(int /*level*/, bool isNewLevel) {
    // The load comes first even for a new level, and the reset then replaces what it read. With a
    // saved count of 12, the same level goes on from 12 and a new one starts again from 0.
    if (!_data.TryLoad(SAVE_KEY) || isNewLevel) {
        _isActive = false;
        Reset();
    }
    const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
    // A location without quest settings passes null, which counts as active at once.
    WaitForActivation(all ? all->GeneralQuestsConfig : nullptr);
}

// Turns _isActive on at once when there is no condition or it already holds, and otherwise waits
// for the condition to change.
void GeneralQuestsManager::WaitForActivation(const GeneralQuestsConfig* config) {
    // The old subscription must go first, or the condition of the previous location could still
    // turn _isActive on.
    if (_activationDisposable) {
        _activationDisposable->Dispose();
        _activationDisposable.reset();
    }
    const std::shared_ptr<ICondition> condition = config ? config->ActivationCondition : nullptr;
    if (!condition) {
        _isActive = true;
        return;
    }
    // Services are injected before IsValid is asked, since the condition may need them to answer.
    _objectCreator->InjectInstance(condition);
    if (condition->IsValid()) {
        _isActive = true;
        return;
    }
    _activationDisposable = std::make_shared<CompositeDisposable>();
    // The callback holds the condition by shared pointer, which keeps it alive as long as the
    // subscription. It only ever turns the flag on: a condition that stops holding later does not
    // turn it off.
    condition->AddChangeValidCallback(
        [this, condition] {
            if (condition->IsValid()) {
                _isActive = true;
            }
        },
        *_activationDisposable);
}

// The number reported is the count of quests finished so far, without this one. Restored quests go
// straight to ActivateQuest, so their start is not reported again.
void GeneralQuestsManager::StartQuest(const std::shared_ptr<Quest<>>& quest) {
    _analyticsManager->ReportQuestStart(quest->Id(), quest->Id(), quest->Number(), _data->QuestFinishNumber,
                                        quest->Category());
    ActivateQuest(quest);
}

void GeneralQuestsManager::ActivateQuest(const std::shared_ptr<Quest<>>& quest) {
    // One group holds all three subscriptions, so that deactivation can drop them together by the
    // quest's id.
    auto group = std::make_shared<CompositeDisposable>();
    _questSubscriptions[quest->Id()] = group;
    quest->ProgressChangedAction.AddListener(this, &GeneralQuestsManager::OnQuestProgressChanged).AddTo(*group);
    quest->ConditionMetAction.AddListener(this, &GeneralQuestsManager::OnQuestConditionsMet).AddTo(*group);
    quest->RewardReceivedAction.AddListener(this, &GeneralQuestsManager::OnQuestRewardReceived).AddTo(*group);
    // The quest is subscribed to and listed before it is activated. An event raised during
    // Activate is therefore relayed, and its listeners already find the quest in GetActiveQuests.
    _activeQuests[quest->Category()].push_back(quest);
    quest->Activate(false);
    _activated.Invoke(quest.get());
    _categorizedActivated[quest->Category()].Invoke(quest.get());
}

void GeneralQuestsManager::DeactivateQuest(const std::shared_ptr<Quest<>>& quest) {
    if (!quest) {
        return;
    }
    QuestList& list = _activeQuests[quest->Category()];
    // Matches the object itself, not its id: another quest object made from the same definition is
    // not found and nothing happens.
    const auto found = std::find(list.begin(), list.end(), quest);
    if (found == list.end()) {
        return;
    }
    // The caller's pointer keeps it alive through its own event.
    list.erase(found);
    // By now the quest is off the list but still subscribed to, so an event raised by its disposal
    // would still be relayed, to listeners that no longer see it as active.
    quest->Dispose();
    if (const auto group = _questSubscriptions.find(quest->Id()); group != _questSubscriptions.end()) {
        group->second->Dispose();
        _questSubscriptions.erase(group);
    }
}

void GeneralQuestsManager::DeactivateAllQuestsInCategory(const std::string& category) {
    const auto found = _activeQuests.find(category);
    if (found == _activeQuests.end()) {
        return;
    }
    // The list is emptied before any quest is disposed, so listeners that call back into the
    // registry cannot disturb this loop. The local copy also keeps the quests alive until the end.
    const QuestList quests = std::move(found->second);
    // A moved-from vector has no guaranteed content, hence the explicit clear.
    found->second.clear();
    for (const auto& quest : quests) {
        quest->Dispose();
        if (const auto group = _questSubscriptions.find(quest->Id()); group != _questSubscriptions.end()) {
            group->second->Dispose();
            _questSubscriptions.erase(group);
        }
    }
}

void GeneralQuestsManager::OnQuestProgressChanged(Quest<>* quest) {
    _progressChanged.Invoke(quest);
    _categorizedProgressChanged[quest->Category()].Invoke(quest);
}

void GeneralQuestsManager::OnQuestConditionsMet(Quest<>* quest) {
    // Counted and saved before anyone is told, so analytics and listeners see the new number: the
    // fifth finished quest is reported with 5, not 4.
    _data->QuestFinishNumber += 1;
    _data.Save();
    _analyticsManager->ReportQuestFinish(quest->Id(), quest->Id(), quest->Number(), _data->QuestFinishNumber,
                                         quest->Category(), quest->Time());
    // Only the sound depends on the flag; the count, the report and the events do not.
    if (_isActive) {
        if (const AudioTrack* track = _configProvider->Get<AudioConfig>().QuestConditionsMetTrack) {
            _audioManager->PlayOneShot(track);
        }
    }
    _conditionsMet.Invoke(quest);
    _categorizedConditionsMet[quest->Category()].Invoke(quest);
}

void GeneralQuestsManager::OnQuestRewardReceived(Quest<>* quest) {
    _rewardReceived.Invoke(quest);
    _categorizedRewardReceived[quest->Category()].Invoke(quest);
}

bool GeneralQuestsManager::IsQuestRewardReceived(const QuestConfig<>& config) {
    CacheQuestPersistentData(config);
    const auto found = _questData.find(config.Id);
    return found != _questData.end() && found->second->IsRewardReceived;
}

// True for a quest without dependencies, as all_of is on an empty range. Otherwise one unrewarded
// dependency is enough for false.
bool GeneralQuestsManager::AreDependenciesRewarded(const QuestConfig<>& config) {
    return std::all_of(config.DependencyToQuests.begin(), config.DependencyToQuests.end(),
                       [this](const QuestConfig<>* dependency) { return IsQuestRewardReceived(*dependency); });
}

bool GeneralQuestsManager::IsQuestConditionMet(const QuestConfig<>& config) {
    CacheQuestPersistentData(config);
    const auto found = _questData.find(config.Id);
    return found != _questData.end() && found->second->IsConditionsMet;
}

bool GeneralQuestsManager::IsQuestActive(const QuestConfig<>& config) {
    const QuestList& list = GetActiveQuests(config.Category);
    return std::any_of(list.begin(), list.end(), [&](const auto& quest) { return quest->Id() == config.Id; });
}

void GeneralQuestsManager::CacheQuestPersistentData(const QuestConfig<>& config) {
    if (_questData.contains(config.Id)) {
        return;
    }
    // A missing record is not remembered, so the next question looks again and finds one that was
    // saved meanwhile. The path is category, slash, id, as in "Daily/q1", and DeleteQuestData must
    // build the same one.
    if (auto data =
            _progressManager->TryGet<QuestPersistentData>(config.Category + "/" + config.Id, config.DataType())) {
        _questData.emplace(config.Id, std::move(data));
    }
}

void GeneralQuestsManager::CacheQuestPersistentData(const std::string& id, std::shared_ptr<QuestPersistentData> data) {
    _questData.emplace(id, std::move(data));
}

std::shared_ptr<Quest<>> GeneralQuestsManager::CreateQuest(const QuestConfig<>& config) {
    return _questsFactory->CreateQuestByConfig(config);
}

void GeneralQuestsManager::DeleteQuestData(const std::string& category, const std::string& id) {
    // The cached record has to go along with the file, or later questions would still be answered
    // from it.
    _questData.erase(id);
    _progressManager->ClearFile(category + "/" + id);
}

void GeneralQuestsManager::Tick() {
    const float delta = static_cast<float>(FrameTime::Step);
    for (const auto& [category, quests] : _activeQuests) {
        // Runs over a copy of the list, because an update can raise events whose listeners
        // register or deactivate quests, which would invalidate iterators into the original.
        for (const auto& quest : QuestList(quests)) {
            quest->Update(delta);
        }
    }
}

}  // namespace cr
