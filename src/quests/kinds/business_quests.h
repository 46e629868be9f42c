#pragma once

#include <memory>

#include "quests/kinds/counting_quest.h"

namespace cr {

class Business;
class BusinessConfig;
class BusinessUpgradeCondition;
class IUnitManager;
class StartBusinessData;
class StartBusinessQuest;
class UpgradeAnyBusinessesData;
class UpgradeAnyBusinessesQuest;
class UpgradeBusinessData;
class UpgradeBusinessQuest;
template <class T>
class UnitFilter;

// Build a business.
class StartBusinessConfig : public QuestConfig<StartBusinessQuest, StartBusinessData> {
    REFLECTED(StartBusinessConfig, QuestConfig<StartBusinessQuest, StartBusinessData>)

public:
    StartBusinessConfig() { SetLocalizationKey("Quests/ConstructBusiness"); }

    const cr::BusinessConfig* BusinessConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class StartBusinessData : public QuestPersistentData {
    REFLECTED(StartBusinessData, QuestPersistentData)
};

// Raise a business to a level.
class UpgradeBusinessConfig : public QuestConfig<UpgradeBusinessQuest, UpgradeBusinessData> {
    REFLECTED(UpgradeBusinessConfig, QuestConfig<UpgradeBusinessQuest, UpgradeBusinessData>)

public:
    UpgradeBusinessConfig() { SetLocalizationKey("Quests/UpgradeBusiness"); }

    const cr::BusinessConfig* BusinessConfig = nullptr;
    int TargetLevel = 1;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeBusinessData : public QuestPersistentData {
    REFLECTED(UpgradeBusinessData, QuestPersistentData)
};

// Raise businesses a number of levels, whichever they are.
class UpgradeAnyBusinessesConfig : public TargetCountConfig<UpgradeAnyBusinessesQuest, UpgradeAnyBusinessesData,
                                                            &QuestOnlineData::UpgradeBusinessCount> {
    REFLECTED(
        UpgradeAnyBusinessesConfig,
        TargetCountConfig<UpgradeAnyBusinessesQuest, UpgradeAnyBusinessesData, &QuestOnlineData::UpgradeBusinessCount>)

public:
    UpgradeAnyBusinessesConfig() { SetLocalizationKey("Quests/UpgradeAnyBusinesses"); }
};

class UpgradeAnyBusinessesData : public CountingQuestData {
    REFLECTED(UpgradeAnyBusinessesData, CountingQuestData)
};

// What both business kinds share: the business found by its config, once it exists, whose level they watch, and a
// go-to that flies to it and opens its window.
class BusinessLevelQuestBinding {
public:
    void Bind(const cr::BusinessConfig* config, int targetLevel, const std::function<void()>& onChanged,
              IGroupedDisposable& group);
    bool IsReached() const;
    // 0 while the business is not there.
    int Level() const;
    const Sprite* Icon() const;
    std::string Name() const;
    // The business is there and not hidden behind its first level's conditions.
    bool IsShown() const;
    // To the business, whose window opens; with the hint, the panel then points at its level-up button.
    void Browse(bool hintUpgrade) const;

private:
    Business* Find() const;

    const cr::BusinessConfig* _config = nullptr;
    std::shared_ptr<BusinessUpgradeCondition> _condition;
};

class StartBusinessQuest : public Quest<StartBusinessConfig, StartBusinessData> {
    REFLECTED(StartBusinessQuest, Quest<StartBusinessConfig, StartBusinessData>)

public:
    const Sprite* Icon() const override;
    float Progress() const override { return IsConditionsMet() ? 1.f : 0.f; }
    std::string Current() const override { return IsConditionsMet() ? "1" : "0"; }
    std::string Target() const override { return "1"; }
    // Once the business is there and shown.
    bool CanBrowse() const override { return _binding.IsShown(); }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override { _binding.Browse(false); }

private:
    bool EnsureConditionMet() override { return _binding.IsReached(); }
    void OnActivate() override;

    BusinessLevelQuestBinding _binding;
};

class UpgradeBusinessQuest : public Quest<UpgradeBusinessConfig, UpgradeBusinessData> {
    REFLECTED(UpgradeBusinessQuest, Quest<UpgradeBusinessConfig, UpgradeBusinessData>)

public:
    const Sprite* Icon() const override;
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override { _binding.Browse(true); }

private:
    bool EnsureConditionMet() override { return _binding.IsReached(); }
    void OnActivate() override;

    BusinessLevelQuestBinding _binding;
};

// Counts each level step of the businesses there at its start, the first construction included.
class UpgradeAnyBusinessesQuest : public CountingQuest<UpgradeAnyBusinessesConfig, UpgradeAnyBusinessesData> {
    REFLECTED(UpgradeAnyBusinessesQuest, CountingQuest<UpgradeAnyBusinessesConfig, UpgradeAnyBusinessesData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override { return ProgressRatio(Count(), Goal()); }
    bool CanBrowse() const override { return true; }
    // To a business that can buy its next level, else one with a parameter to raise, else one still to grow.
    void Browse() override;

private:
    void OnActivate() override;

    std::shared_ptr<UnitFilter<Business>> _businesses;
};

}  // namespace cr
