#pragma once

#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "quests/managers/base_quests_manager.h"
#include "quests/managers/i_daily_quest_manager.h"

namespace cr {

class ILocationManager;
class IObjectCreator;
class IQuestsFactory;
class IRewardManager;
class ITimeManager;
class IWalletManager;

// Runs the location's daily quests once their condition holds: every eligible one at once, the next ones as rewards
// are claimed, and the whole set afresh on the first look after midnight, with the experience emptied.
class DailyQuestManager : public BaseQuestsManager, public IDailyQuestManager {
public:
    static constexpr const char* SAVE_KEY = "DailyQuests";
    static constexpr const char* PLACEMENT = "DailyQuest_Stage_Reward";

    struct PersistentData {
        RECORD(PersistentData)

        // When the day's set ends; the minimum for a set that never started.
        DateTime FinishData = DateTime::Min();
        // Started and not yet claimed.
        std::vector<std::string> ActiveQuests;
        // The stages claimed today.
        std::vector<int> ClaimedRewards;
    };

    std::string Category() const override;
    void Activate(int level, bool isNewLevel) override;

    Duration TimeLeft() const override;
    bool IsRewardClaimed(int stage) const override;
    const DailyQuestsConfig* CurrentDailyQuestsConfig() override;
    bool IsResetQuestsIfNecessary() override;
    bool CanClaimReward(int stage) override;
    bool ClaimReward(int stage) override;

private:
    // Reads the current location's config on first need.
    void ReadConfig() const;
    void StartAvailableQuests();
    bool IsEligible(const QuestConfig<>& config);
    void OnQuestRewardReceived(Quest<>* quest);

    mutable const DailyQuestsConfig* _config = nullptr;
    bool _isActive = false;
    Saved<PersistentData> _data;
    // One wait for the condition, and one reward subscription, however often the location starts.
    CompositeDisposable _waitDisposable;
    CompositeDisposable _rewardDisposable;

    Injected<IObjectCreator> _objectCreator;
    Injected<ITimeManager> _timeManager;
    Injected<IWalletManager> _walletManager;
    Injected<IQuestsFactory> _questsFactory;
    Injected<IProgressManager> _progressManager;
    Injected<ILocationManager> _locationManager;
    Injected<IRewardManager> _rewardManager;
};

}  // namespace cr
