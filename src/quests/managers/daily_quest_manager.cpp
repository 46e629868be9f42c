/*
 * Runs a set of quests that is renewed at midnight, with staged rewards measured in an experience
 * currency. Activate loads the record, waits if the activation condition does not hold, brings
 * back the listed quests and then checks whether the day is over. A renewal wipes experience,
 * claims and quest records before it starts the first eligible quests, and each reward taken may
 * open the quests that depend on it. The config is read on first use and cached, so Category can
 * be asked before Activate.
 */
#include "quests/managers/daily_quest_manager.h"

#include <algorithm>
#include <set>

#include "app/clock/i_time_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/rewards/settings_take_reward.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/daily_quests_config.h"
#include "quests/model/quests_collection.h"
#include "quests/model/quests_factory.h"

namespace cr {

DESCRIBE(DailyQuestManager::PersistentData) {
    FIELD(FinishData);
    FIELD(ActiveQuests);
    FIELD(ClaimedRewards);
}

std::string DailyQuestManager::Category() const {
    ReadConfig();
    return _config ? _config->QuestsCollection->OnlineConfigId : std::string();
}

const DailyQuestsConfig* DailyQuestManager::CurrentDailyQuestsConfig() {
    ReadConfig();
    return _config;
}

void DailyQuestManager::ReadConfig() const {
    if (_config) {
        return;
    }
    const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
    _config = all ? all->DailyQuestsConfig : nullptr;
    if (_config && _config->ActivationCondition) {
        // Done as soon as the config is read, so the condition has its services before Activate
        // asks IsValid.
        _objectCreator->InjectInstance(_config->ActivationCondition);
    }
}

void DailyQuestManager::Activate(int level, bool isNewLevel) {
    if (!_data.TryLoad(SAVE_KEY) || isNewLevel) {
        // Dropping the cached config makes ReadConfig take the one of the current location, and
        // clearing the flag lets the setup below run again.
        _config = nullptr;
        _isActive = false;
        _data.Reset();
    }
    ReadConfig();
    if (!_config) {
        return;
    }
    const auto& condition = _config->ActivationCondition;
    const bool holds = !condition || condition->IsValid();
    _waitDisposable.Dispose();
    if (!holds) {
        // Passes false for isNewLevel, so the second attempt keeps the saved record instead of
        // resetting it.
        condition->AddChangeValidCallback([this, level] { Activate(level, false); }, _waitDisposable);
    }
    // A repeated call for a level already running stops here, which avoids a second reward
    // listener.
    if (_isActive || !holds) {
        return;
    }
    _isActive = true;
    _rewardDisposable.Dispose();
    QuestRewardReceivedAction().AddListener(this, &DailyQuestManager::OnQuestRewardReceived).AddTo(_rewardDisposable);
    const QuestsCollection& collection = *_config->QuestsCollection;
    // An id that the day's quests lack, or one given twice, comes from an older game or a record edited by hand.
    std::set<std::string> ids;
    // The insert fails on a repeat, so of the ids a, b, a and an unknown x only a and b remain, in
    // that order.
    std::erase_if(_data->ActiveQuests,
                  [&](const std::string& id) { return !collection.Find(id) || !ids.insert(id).second; });
    for (const std::string& id : _data->ActiveQuests) {
        const QuestConfig<>* config = collection.Find(id);
        if (config && !_generalQuestsManager->IsQuestActive(*config)) {
            _generalQuestsManager->ActivateQuest(_questsFactory->CreateQuestByConfig(*config));
        }
    }
    _data.Save();
    IsResetQuestsIfNecessary();
}

Duration DailyQuestManager::TimeLeft() const {
    if (!_data) {
        return {};
    }
    const DateTime now = _timeManager->CurrentDateTime();
    // Never negative: a day that is over gives zero. With the end at midnight and the clock at
    // 22:30, an hour and a half is left.
    return _data->FinishData > now ? _data->FinishData - now : Duration();
}

bool DailyQuestManager::IsRewardClaimed(int stage) const {
    if (!_data) {
        return false;
    }
    const auto& claimed = _data->ClaimedRewards;
    return std::find(claimed.begin(), claimed.end(), stage) != claimed.end();
}

bool DailyQuestManager::IsResetQuestsIfNecessary() {
    if (!_isActive) {
        return false;
    }
    // A clock set back renews nothing before the latest time seen.
    const DateTime now = _timeManager->LatestDateTime();
    // Adding a day and cutting off the time gives the next midnight: 14:20 on a Monday becomes
    // 00:00 on Tuesday.
    const DateTime midnight = now.AddDays(1).Date();
    // A day that a clock running ahead made end later than tonight ends tonight, quests and all.
    if (_data->FinishData > midnight) {
        _data->FinishData = midnight;
        _data.Save();
    }
    if (_data->FinishData != DateTime::Min() && _data->FinishData > now) {
        return false;
    }
    // Experience and claimed stages are cleared together; if the old experience stayed, the
    // emptied claims could be taken again at once.
    _walletManager->SetCurrency(_config->ExpCurrency, 0, true);
    _data->FinishData = now.AddDays(1).Date();
    _data->ActiveQuests.clear();
    _data->ClaimedRewards.clear();
    const std::string category = Category();
    for (const auto& config : *_config->QuestsCollection) {
        // Has to happen before StartAvailableQuests, because IsEligible refuses a quest whose
        // reward counts as received.
        _generalQuestsManager->DeleteQuestData(config->Category, config->Id);
    }
    _generalQuestsManager->DeactivateAllQuestsInCategory(category);
    _progressManager->ClearCategory(category);
    _data.Save();
    StartAvailableQuests();
    return true;
}

bool DailyQuestManager::IsEligible(const QuestConfig<>& config) {
    if (_generalQuestsManager->IsQuestRewardReceived(config)) {
        return false;
    }
    const auto& ids = _data->ActiveQuests;
    if (std::find(ids.begin(), ids.end(), config.Id) != ids.end()) {
        return false;
    }
    // A quest that depends on another waits until that one's reward is taken;
    // OnQuestRewardReceived then looks again and starts it.
    return _generalQuestsManager->AreDependenciesRewarded(config);
}

void DailyQuestManager::StartAvailableQuests() {
    for (const auto& config : *_config->QuestsCollection) {
        if (!IsEligible(*config)) {
            continue;
        }
        auto quest = _questsFactory->CreateQuestByConfig(*config);
        _data->ActiveQuests.push_back(config->Id);
        _generalQuestsManager->StartQuest(quest);
    }
    _data.Save();
}

void DailyQuestManager::OnQuestRewardReceived(Quest<>* quest) {
    // Holds the quest alive through DeactivateQuest, which may release the manager's own reference
    // while the id is still needed below.
    const auto self = quest->shared_from_this();
    _generalQuestsManager->DeactivateQuest(self);
    std::erase(_data->ActiveQuests, quest->Id());
    StartAvailableQuests();
}

bool DailyQuestManager::CanClaimReward(int stage) {
    ReadConfig();
    if (!_config || !_data || stage < 0 || stage >= static_cast<int>(_config->Stages.size()) ||
        IsRewardClaimed(stage)) {
        return false;
    }
    // The index is valid here thanks to the test above. Claiming spends nothing, so with limits of
    // 20 and 50, an amount of 50 opens both stages, in either order.
    return _walletManager->IsEnoughCurrency(_config->ExpCurrency, _config->Stages[stage]->Limit);
}

bool DailyQuestManager::ClaimReward(int stage) {
    if (!CanClaimReward(stage)) {
        return false;
    }
    // Recorded and saved before the rewards are handed out, so a second call for this stage is
    // refused by CanClaimReward.
    _data->ClaimedRewards.push_back(stage);
    _data.Save();
    // The stage's rewards come up in the reward window, and nothing flies.
    SettingsTakeReward settings;
    settings.Placement = PLACEMENT;
    settings.IsPlaySound = false;
    settings.IsViewAnim = false;
    settings.IsNeedInvokeEvent = false;
    (void)_rewardManager->Accept(_config->Stages[stage]->Rewards, settings);
    // The result of Accept is not looked at: true means that the stage was recorded as claimed.
    return true;
}

}  // namespace cr
