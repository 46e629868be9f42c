/*
 * Declares the manager that ties a location's two achievement collections to one saved record.
 * Activate has to run before the other calls give useful answers, since it sets the collections
 * and fills the record they read.
 */
#pragma once

#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "quests/managers/base_quests_manager.h"
#include "quests/managers/i_achievements_quest_manager.h"

namespace cr {

class ILocationManager;
class IQuestsFactory;
class QuestsCollection;

// Starts every achievement of the location's main and side lists that was never claimed, and keeps which run.
class AchievementsQuestManager : public BaseQuestsManager, public IAchievementsQuestManager {
public:
    // The record is found by this key; under another one TryLoad would miss existing saves and
    // Activate would begin with a fresh record.
    static constexpr const char* SAVE_KEY = "AchievementsQuests";
    static constexpr const char* CATEGORY = "Achievements";

    struct PersistentData {
        RECORD(PersistentData)

        std::vector<std::string> ActiveMainQuests;
        std::vector<std::string> ActiveSideQuests;
        std::vector<int> ClaimedRewards;
        // Starts as true, so a reset record asks for the notification again.
        bool NeedViewNewNotification = true;
    };

    std::string Category() const override { return CATEGORY; }
    void Activate(int level, bool isNewLevel) override;

    const DisposableAction<>& OnNewNotificationChanged() const override { return _newNotificationChanged; }
    int CountQuestsHaveReward(const QuestsCollection& collection) override;
    bool NeedViewNewNotification() const override;
    void SetNeedViewNewNotification(bool value) override;
    std::string MainQuestsCategory() const override;
    std::string SideQuestsCategory() const override;

private:
    void Restore(const QuestsCollection* collection, const std::vector<std::string>& ids);
    void StartAvailableQuests();
    void StartAvailable(const QuestsCollection* collection, std::vector<std::string>& ids);
    void OnQuestRewardReceived(Quest<>* quest);

    // Both pointers are borrowed from the location's config, set again by Activate, and null where
    // it has no such list.
    const QuestsCollection* _main = nullptr;
    const QuestsCollection* _side = nullptr;
    Saved<PersistentData> _data;
    // Holds the listeners of the current activation only.
    CompositeDisposable _disposable;
    DisposableAction<> _newNotificationChanged;

    Injected<IQuestsFactory> _questsFactory;
    Injected<ILocationManager> _locationManager;
};

}  // namespace cr
