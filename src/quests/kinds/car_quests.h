#pragma once

#include "quests/kinds/counting_quest.h"

namespace cr {

class IInventoryManager;
class ITransportMergeManager;
class ITransportUpgradeManager;
class MergeTransportFewTimesData;
class MergeTransportFewTimesQuest;
class UpgradeTransportLevelFewTimesData;
class UpgradeTransportLevelFewTimesQuest;
class UpgradeTransportToLevelData;
class UpgradeTransportToLevelQuest;

// Merge cars a number of times.
class MergeTransportFewTimesConfig : public TargetCountConfig<MergeTransportFewTimesQuest, MergeTransportFewTimesData,
                                                              &QuestOnlineData::TransportMergeCount> {
    REFLECTED(MergeTransportFewTimesConfig, TargetCountConfig<MergeTransportFewTimesQuest, MergeTransportFewTimesData,
                                                              &QuestOnlineData::TransportMergeCount>)

public:
    MergeTransportFewTimesConfig() { SetLocalizationKey("Quests/MergeTransportFewTimes"); }
};

class MergeTransportFewTimesData : public CountingQuestData {
    REFLECTED(MergeTransportFewTimesData, CountingQuestData)
};

// Level up cars, any of them, a number of times.
class UpgradeTransportLevelFewTimesConfig
    : public TargetCountConfig<UpgradeTransportLevelFewTimesQuest, UpgradeTransportLevelFewTimesData,
                               &QuestOnlineData::UpgradeTransportCount> {
    REFLECTED(UpgradeTransportLevelFewTimesConfig,
              TargetCountConfig<UpgradeTransportLevelFewTimesQuest, UpgradeTransportLevelFewTimesData,
                                &QuestOnlineData::UpgradeTransportCount>)

public:
    UpgradeTransportLevelFewTimesConfig() { SetLocalizationKey("Quests/UpgradeTransportLevelFewTimes"); }
};

class UpgradeTransportLevelFewTimesData : public CountingQuestData {
    REFLECTED(UpgradeTransportLevelFewTimesData, CountingQuestData)
};

// Bring the best car to a level counted from 1.
class UpgradeTransportToLevelConfig : public QuestConfig<UpgradeTransportToLevelQuest, UpgradeTransportToLevelData> {
    REFLECTED(UpgradeTransportToLevelConfig, QuestConfig<UpgradeTransportToLevelQuest, UpgradeTransportToLevelData>)

public:
    UpgradeTransportToLevelConfig() { SetLocalizationKey("Quests/UpgradeTransportToLevel"); }

    int TargetLevel = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeTransportToLevelData : public QuestPersistentData {
    REFLECTED(UpgradeTransportToLevelData, QuestPersistentData)
};

// Counts the merges made while it runs. Its Go flies to the garage and opens the merge window.
class MergeTransportFewTimesQuest : public CountingQuest<MergeTransportFewTimesConfig, MergeTransportFewTimesData> {
    REFLECTED(MergeTransportFewTimesQuest, CountingQuest<MergeTransportFewTimesConfig, MergeTransportFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool CanBrowse() const override { return true; }
    void Browse() override;

private:
    void OnActivate() override;

    Injected<ITransportMergeManager> _mergeManager;
};

// Counts the car level-ups made while it runs. Its Go flies to the garage.
class UpgradeTransportLevelFewTimesQuest
    : public CountingQuest<UpgradeTransportLevelFewTimesConfig, UpgradeTransportLevelFewTimesData> {
    REFLECTED(UpgradeTransportLevelFewTimesQuest,
              CountingQuest<UpgradeTransportLevelFewTimesConfig, UpgradeTransportLevelFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool CanBrowse() const override { return true; }
    void Browse() override;

private:
    void OnActivate() override;

    Injected<ITransportUpgradeManager> _upgradeManager;
};

// Reads the highest car level on every look; with no car it reads level 0.
class UpgradeTransportToLevelQuest : public Quest<UpgradeTransportToLevelConfig, UpgradeTransportToLevelData> {
    REFLECTED(UpgradeTransportToLevelQuest, Quest<UpgradeTransportToLevelConfig, UpgradeTransportToLevelData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    bool CanBrowse() const override { return true; }
    void Browse() override;
    // The stored level (from 0) of the best car.
    int HighestLevel() const;

private:
    bool EnsureConditionMet() override { return HighestLevel() >= TypedConfig->TargetLevel - 1; }
    void OnActivate() override;

    Injected<IInventoryManager> _inventoryManager;
    Injected<ITransportUpgradeManager> _upgradeManager;
};

}  // namespace cr
