#pragma once

#include "engine/tasks/task.h"
#include "quests/kinds/counting_quest.h"

namespace cr {

class CompleteDailyQuestsData;
class CompleteDailyQuestsQuest;
class CompletedData;
class CompletedQuest;
class IAdManager;
class IDailyQuestManager;
class IWindowManager;
class WatchAdsData;
class WatchAdsQuest;

// Watch rewarded ads to their reward.
class WatchAdsConfig : public TargetCountConfig<WatchAdsQuest, WatchAdsData, &QuestOnlineData::WatchAdsCount> {
    REFLECTED(WatchAdsConfig, TargetCountConfig<WatchAdsQuest, WatchAdsData, &QuestOnlineData::WatchAdsCount>)

public:
    WatchAdsConfig() { SetLocalizationKey("Quests/WatchAds"); }
};

class WatchAdsData : public CountingQuestData {
    REFLECTED(WatchAdsData, CountingQuestData)
};

// Claim daily quests.
class CompleteDailyQuestsConfig
    : public TargetCountConfig<CompleteDailyQuestsQuest, CompleteDailyQuestsData, &QuestOnlineData::DailyQuestsCount> {
    REFLECTED(CompleteDailyQuestsConfig,
              TargetCountConfig<CompleteDailyQuestsQuest, CompleteDailyQuestsData, &QuestOnlineData::DailyQuestsCount>)

public:
    CompleteDailyQuestsConfig() { SetLocalizationKey("Quests/CompleteDailyQuests"); }
};

class CompleteDailyQuestsData : public CountingQuestData {
    REFLECTED(CompleteDailyQuestsData, CountingQuestData)
};

// Done as soon as it runs.
class CompletedConfig : public QuestConfig<CompletedQuest, CompletedData> {
    REFLECTED(CompletedConfig, QuestConfig<CompletedQuest, CompletedData>)

public:
    CompletedConfig() { SetLocalizationKey("Quests/CompleteTutorial"); }
};

class CompletedData : public QuestPersistentData {
    REFLECTED(CompletedData, QuestPersistentData)
};

// Counts only the ads watched to their reward, not the skipped or failed ones.
class WatchAdsQuest : public CountingQuest<WatchAdsConfig, WatchAdsData> {
    REFLECTED(WatchAdsQuest, CountingQuest<WatchAdsConfig, WatchAdsData>)

public:
    const Sprite* Icon() const override;

private:
    void OnActivate() override;

    Injected<IAdManager> _adManager;
};

// Counts every claim of a daily quest while it runs.
class CompleteDailyQuestsQuest : public CountingQuest<CompleteDailyQuestsConfig, CompleteDailyQuestsData> {
    REFLECTED(CompleteDailyQuestsQuest, CountingQuest<CompleteDailyQuestsConfig, CompleteDailyQuestsData>)

public:
    const Sprite* Icon() const override;
    bool CanBrowse() const override { return true; }
    // Opens the quests window on its daily tab, waits for it, and shows that tab in it.
    void Browse() override;

private:
    void OnActivate() override;
    // A frame later, once a quests window that the go-to came from has begun to close.
    Task<> OpenDailyTab();

    Injected<IDailyQuestManager> _dailyQuestManager;
    Injected<IWindowManager> _windowManager;
};

class CompletedQuest : public Quest<CompletedConfig, CompletedData> {
    REFLECTED(CompletedQuest, Quest<CompletedConfig, CompletedData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override { return "1"; }
    std::string Target() const override { return "1"; }

private:
    bool EnsureConditionMet() override { return true; }
};

}  // namespace cr
