#pragma once

#include "quests/model/quest.h"

namespace cr {

class CollectPassiveIncomeFewTimesData;
class CollectPassiveIncomeFewTimesQuest;
class IUnitManager;

// Collect the passive income of businesses a number of times.
class CollectPassiveIncomeFewTimesConfig
    : public QuestConfig<CollectPassiveIncomeFewTimesQuest, CollectPassiveIncomeFewTimesData> {
    REFLECTED(CollectPassiveIncomeFewTimesConfig,
              QuestConfig<CollectPassiveIncomeFewTimesQuest, CollectPassiveIncomeFewTimesData>)

public:
    CollectPassiveIncomeFewTimesConfig() { SetLocalizationKey("Quests/CollectPassiveIncomeFewTimes"); }

    int TargetCount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class CollectPassiveIncomeFewTimesData : public QuestPersistentData {
    REFLECTED(CollectPassiveIncomeFewTimesData, QuestPersistentData)

public:
    int Counter = 0;
};

// Counts each collection of the passive-income businesses there at its start, whatever it credited.
class CollectPassiveIncomeFewTimesQuest
    : public Quest<CollectPassiveIncomeFewTimesConfig, CollectPassiveIncomeFewTimesData> {
    REFLECTED(CollectPassiveIncomeFewTimesQuest,
              Quest<CollectPassiveIncomeFewTimesConfig, CollectPassiveIncomeFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    // While some business has income waiting.
    bool CanBrowse() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override;

private:
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetCount; }
    void OnActivate() override;

    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
