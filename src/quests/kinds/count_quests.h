#pragma once

#include "engine/tasks/task.h"
#include "quests/model/quest.h"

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
class WatchAdsConfig : public QuestConfig<WatchAdsQuest, WatchAdsData> {
    REFLECTED(WatchAdsConfig, QuestConfig<WatchAdsQuest, WatchAdsData>)

public:
    WatchAdsConfig() { SetLocalizationKey("Quests/WatchAds"); }

    int TargetCount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class WatchAdsData : public QuestPersistentData {
    REFLECTED(WatchAdsData, QuestPersistentData)

public:
    int Counter = 0;
};

// Claim daily quests.
class CompleteDailyQuestsConfig : public QuestConfig<CompleteDailyQuestsQuest, CompleteDailyQuestsData> {
    REFLECTED(CompleteDailyQuestsConfig, QuestConfig<CompleteDailyQuestsQuest, CompleteDailyQuestsData>)

public:
    CompleteDailyQuestsConfig() { SetLocalizationKey("Quests/CompleteDailyQuests"); }

    int TargetCount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class CompleteDailyQuestsData : public QuestPersistentData {
    REFLECTED(CompleteDailyQuestsData, QuestPersistentData)

public:
    int Counter = 0;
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
class WatchAdsQuest : public Quest<WatchAdsConfig, WatchAdsData> {
    REFLECTED(WatchAdsQuest, Quest<WatchAdsConfig, WatchAdsData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;

private:
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetCount; }
    void OnActivate() override;

    Injected<IAdManager> _adManager;
};

// Counts every claim of a daily quest while it runs.
class CompleteDailyQuestsQuest : public Quest<CompleteDailyQuestsConfig, CompleteDailyQuestsData> {
    REFLECTED(CompleteDailyQuestsQuest, Quest<CompleteDailyQuestsConfig, CompleteDailyQuestsData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // Opens the quests window on its daily tab.
    void Browse() override;

private:
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetCount; }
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
