#pragma once

#include "quests/kinds/counting_quest.h"

namespace cr {

class CollectPassiveIncomeFewTimesData;
class CollectPassiveIncomeFewTimesQuest;
class IUnitManager;

// Collect the passive income of businesses a number of times.
class CollectPassiveIncomeFewTimesConfig
    : public TargetCountConfig<CollectPassiveIncomeFewTimesQuest, CollectPassiveIncomeFewTimesData,
                               &QuestOnlineData::CollectPassiveIncomeCount> {
    REFLECTED(CollectPassiveIncomeFewTimesConfig,
              TargetCountConfig<CollectPassiveIncomeFewTimesQuest, CollectPassiveIncomeFewTimesData,
                                &QuestOnlineData::CollectPassiveIncomeCount>)

public:
    CollectPassiveIncomeFewTimesConfig() { SetLocalizationKey("Quests/CollectPassiveIncomeFewTimes"); }
};

class CollectPassiveIncomeFewTimesData : public CountingQuestData {
    REFLECTED(CollectPassiveIncomeFewTimesData, CountingQuestData)
};

// Counts each collection of the passive-income businesses there at its start, whatever it credited.
class CollectPassiveIncomeFewTimesQuest
    : public CountingQuest<CollectPassiveIncomeFewTimesConfig, CollectPassiveIncomeFewTimesData> {
    REFLECTED(CollectPassiveIncomeFewTimesQuest,
              CountingQuest<CollectPassiveIncomeFewTimesConfig, CollectPassiveIncomeFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override { return ProgressRatio(Count(), Goal()); }
    // While some business has income waiting.
    bool CanBrowse() const override;
    void Browse() override;

private:
    void OnActivate() override;

    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
