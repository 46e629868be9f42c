#pragma once

#include <memory>

#include "quests/kinds/counting_quest.h"

namespace cr {

class HeroItem;
class HeroItemConfig;
class IHeroesManager;
class IInventoryManager;
class IWindowManager;
class UpgradeHeroLevelFewTimesData;
class UpgradeHeroLevelFewTimesQuest;
class UpgradeHeroToLevelData;
class UpgradeHeroToLevelQuest;
class UpgradeHeroToStarRatingData;
class UpgradeHeroToStarRatingQuest;

// Level up a hero, or any hero, a number of times.
class UpgradeHeroLevelFewTimesConfig
    : public TargetCountConfig<UpgradeHeroLevelFewTimesQuest, UpgradeHeroLevelFewTimesData,
                               &QuestOnlineData::UpgradeHeroLevelFewTimesTargetCount> {
    REFLECTED(UpgradeHeroLevelFewTimesConfig,
              TargetCountConfig<UpgradeHeroLevelFewTimesQuest, UpgradeHeroLevelFewTimesData,
                                &QuestOnlineData::UpgradeHeroLevelFewTimesTargetCount>)

public:
    UpgradeHeroLevelFewTimesConfig() { SetLocalizationKey("Quests/UpgradeHeroLevelFewTimes"); }

    // Empty: any hero's level-ups count.
    const cr::HeroItemConfig* HeroItemConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeHeroLevelFewTimesData : public CountingQuestData {
    REFLECTED(UpgradeHeroLevelFewTimesData, CountingQuestData)
};

// Bring a hero, or the best one owned, to a level counted from 1.
class UpgradeHeroToLevelConfig : public QuestConfig<UpgradeHeroToLevelQuest, UpgradeHeroToLevelData> {
    REFLECTED(UpgradeHeroToLevelConfig, QuestConfig<UpgradeHeroToLevelQuest, UpgradeHeroToLevelData>)

public:
    UpgradeHeroToLevelConfig() { SetLocalizationKey("Quests/UpgradeHeroToLevel"); }

    // Empty: the highest-level owned hero.
    const cr::HeroItemConfig* HeroItemConfig = nullptr;
    int TargetLevel = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeHeroToLevelData : public QuestPersistentData {
    REFLECTED(UpgradeHeroToLevelData, QuestPersistentData)
};

// Bring a hero, or the one with the most star parts, to a number of star parts.
class UpgradeHeroToStarRatingConfig : public QuestConfig<UpgradeHeroToStarRatingQuest, UpgradeHeroToStarRatingData> {
    REFLECTED(UpgradeHeroToStarRatingConfig, QuestConfig<UpgradeHeroToStarRatingQuest, UpgradeHeroToStarRatingData>)

public:
    UpgradeHeroToStarRatingConfig() { SetLocalizationKey("Quests/UpgradeSpecificHeroToStarRating"); }

    // Empty: the owned hero with the most star parts.
    const cr::HeroItemConfig* HeroItemConfig = nullptr;
    int TargetRating = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeHeroToStarRatingData : public QuestPersistentData {
    REFLECTED(UpgradeHeroToStarRatingData, QuestPersistentData)
};

// Counts the level-ups made while it runs.
class UpgradeHeroLevelFewTimesQuest
    : public CountingQuest<UpgradeHeroLevelFewTimesConfig, UpgradeHeroLevelFewTimesData> {
    REFLECTED(UpgradeHeroLevelFewTimesQuest,
              CountingQuest<UpgradeHeroLevelFewTimesConfig, UpgradeHeroLevelFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // To the heroes, where levels are bought.
    void Browse() override;

private:
    void OnActivate() override;

    Injected<IHeroesManager> _heroesManager;
    Injected<IWindowManager> _windowManager;
};

// Reads the hero's level on every look; a hero that is not owned yet is picked up when it arrives.
class UpgradeHeroToLevelQuest : public Quest<UpgradeHeroToLevelConfig, UpgradeHeroToLevelData> {
    REFLECTED(UpgradeHeroToLevelQuest, Quest<UpgradeHeroToLevelConfig, UpgradeHeroToLevelData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override;
    // The stored level (from 0) of the hero that counts; -1 while there is none.
    int CurrentLevel() const;

private:
    bool EnsureConditionMet() override { return CurrentLevel() >= TypedConfig->TargetLevel - 1; }
    void OnActivate() override;

    std::shared_ptr<HeroItem> _hero;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<IWindowManager> _windowManager;
};

// Reads the hero's star parts on every look, as the level kind reads levels.
class UpgradeHeroToStarRatingQuest : public Quest<UpgradeHeroToStarRatingConfig, UpgradeHeroToStarRatingData> {
    REFLECTED(UpgradeHeroToStarRatingQuest, Quest<UpgradeHeroToStarRatingConfig, UpgradeHeroToStarRatingData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override;
    // The star parts of the hero that counts; -1 while there is none.
    int CurrentRating() const;

private:
    bool EnsureConditionMet() override { return CurrentRating() >= TypedConfig->TargetRating; }
    void OnActivate() override;
    void OnDispose() override { _waitForHero.Dispose(); }

    std::shared_ptr<HeroItem> _hero;
    // Held apart from the quest's own subscriptions: it ends once the hero is found.
    CompositeDisposable _waitForHero;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
