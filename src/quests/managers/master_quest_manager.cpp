/*
 * Works through a location's milestones in list order, claiming them without the player. Claimed
 * milestones are not deactivated here, so the number claimed doubles as the index of the current
 * one. Registry events about the current milestone lead to TryTakeReward, which claims it, saves
 * and checks whether the location is finished. That check also runs a moment after a scene has
 * loaded.
 */
#include "quests/managers/master_quest_manager.h"

#include <algorithm>

#include "app/scenes/i_scene_manager.h"
#include "economy/location/i_location_manager.h"
#include "quests/kinds/master_quests_quest.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quests_collection.h"
#include "quests/model/quests_factory.h"
#include "ui/windows/i_window_manager.h"
#include "windows/location/level_complete_window.h"

namespace cr {

DESCRIBE(MasterQuestManager::PersistentData) {
    FIELD(ActiveQuests);
}

std::string MasterQuestManager::Category() const {
    return _config ? _config->QuestsCollection->List.front()->Category : std::string();
}

void MasterQuestManager::Activate(int /*level*/, bool isNewLevel) {
    _disposable.Dispose();
    const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
    _config = all ? all->MasterMainQuestsConfig : nullptr;
    if (!_config) {
        return;
    }
    const QuestsCollection& collection = *_config->QuestsCollection;
    if (!_data.TryLoad(SAVE_KEY) || isNewLevel) {
        _data.Reset();
        ForgetQuests(collection);
    }
    for (const auto& config : collection) {
        _generalQuestsManager->CacheQuestPersistentData(*config);
    }
    for (const std::string& id : _data->ActiveQuests) {
        const QuestConfig<>* config = collection.Find(id);
        if (config && !_generalQuestsManager->IsQuestActive(*config)) {
            _generalQuestsManager->ActivateQuest(_questsFactory->CreateQuestByConfig(*config));
        }
    }
    StartQuests();
    _sceneManager->OnFinishLoadChanged.AddListener(this, [this] { CallFinishLater(); }).AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &MasterQuestManager::OnQuestChanged)
        .AddTo(_disposable);
    _generalQuestsManager->QuestProgressChangedAction()
        .AddListener(this, &MasterQuestManager::OnQuestChanged)
        .AddTo(_disposable);
    // Picks up a milestone that was reached before the listeners above were in place.
    TryTakeReward();
}

void MasterQuestManager::StartQuests() {
    for (const auto& config : *_config->QuestsCollection) {
        auto& ids = _data->ActiveQuests;
        // Ids already listed are passed over, claimed or not: with [a, b] saved and a collection
        // of a, b and c, just c starts.
        if (std::find(ids.begin(), ids.end(), config->Id) != ids.end()) {
            continue;
        }
        ids.push_back(config->Id);
        _data.Save();
        _generalQuestsManager->StartQuest(_questsFactory->CreateQuestByConfig(*config));
    }
    _data.Save();
}

Quest<>* MasterQuestManager::CurrentQuest() {
    if (!_data || _data->ActiveQuests.empty()) {
        return nullptr;
    }
    // With 5 milestones and 2 claimed the index is 2, the third; with all 5 claimed min holds it
    // at 4, so the last one stays current.
    const int index = std::min(CompleteAmount(), QuestAmount() - 1);
    const std::string& id = _data->ActiveQuests[index];
    for (const auto& quest : ActiveQuests()) {
        if (quest->Id() == id) {
            return quest.get();
        }
    }
    return nullptr;
}

int MasterQuestManager::CompleteAmount() {
    const auto& quests = ActiveQuests();
    return static_cast<int>(std::count_if(quests.begin(), quests.end(), [](const auto& quest) {
        return quest->IsConditionsMet() && quest->IsRewardReceived();
    }));
}

int MasterQuestManager::QuestAmount() const {
    return _data ? static_cast<int>(_data->ActiveQuests.size()) : 0;
}

int MasterQuestManager::LastComplete() {
    if (!_config) {
        return 0;
    }
    const auto& list = _config->QuestsCollection->List;
    const size_t count = std::min(list.size(), static_cast<size_t>(CompleteAmount()));
    // With counts of 3, 5 and 4 and two milestones claimed, the sum is 8.
    int sum = 0;
    for (size_t i = 0; i < count; ++i) {
        if (const auto* master = dynamic_cast<const MasterQuestsConfig*>(list[i].get())) {
            sum += master->MasterQuestCount;
        }
    }
    return sum;
}

bool MasterQuestManager::IsNeedCallFinish() {
    // Without the check for zero, a first location with no milestones would count as finished,
    // since 0 >= 0 holds.
    return _locationManager->CurrentLocationIndex() == 0 && QuestAmount() > 0 && CompleteAmount() >= QuestAmount();
}

// The listeners sit on the registry itself, not on this family's own actions, so comparing the
// pointer is what keeps other quests out.
void MasterQuestManager::OnQuestChanged(Quest<>* quest) {
    if (quest && quest == CurrentQuest()) {
        TryTakeReward();
    }
}

void MasterQuestManager::TryTakeReward() {
    Quest<>* quest = CurrentQuest();
    if (!quest || !quest->IsConditionsMet()) {
        return;
    }
    // Keeps the quest alive while the claim runs its listeners.
    const auto self = quest->shared_from_this();
    quest->ClaimReward();
    _data.Save();
    TryCallFinish();
    StartQuests();
}

void MasterQuestManager::TryCallFinish() {
    // A claim and the wait after loading can both lead here; while the window is open, the second
    // call does not complete the location again.
    if (!IsNeedCallFinish() || _windowManager->IsOpen(LevelCompleteWindow::StaticType())) {
        return;
    }
    _locationManager->CompleteCurrentLocation();
    _windowManager->Open<LevelCompleteWindow>();
}

Task<> MasterQuestManager::CallFinishLater() {
    co_await DelayUnscaled(1);
    TryCallFinish();
}

}  // namespace cr
