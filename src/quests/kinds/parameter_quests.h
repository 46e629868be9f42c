#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quests/model/quest.h"

namespace cr {

class Business;
class BusinessConfig;
class Parameter;
class ParameterConfig;
class UpgradeParameterFewTimesData;
class UpgradeParameterFewTimesQuest;
class UpgradeParameterToLevelData;
class UpgradeParameterToLevelQuest;
class UpgradeParameterToValueData;
class UpgradeParameterToValueQuest;
template <class T>
class UnitFilter;

// Raise a named parameter a number of times, on any business that has it.
class UpgradeParameterFewTimesConfig : public QuestConfig<UpgradeParameterFewTimesQuest, UpgradeParameterFewTimesData> {
    REFLECTED(UpgradeParameterFewTimesConfig, QuestConfig<UpgradeParameterFewTimesQuest, UpgradeParameterFewTimesData>)

public:
    UpgradeParameterFewTimesConfig() { SetLocalizationKey("Quests/UpgradeParameterFewTimes"); }

    std::string ParameterName;
    int Target = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeParameterFewTimesData : public QuestPersistentData {
    REFLECTED(UpgradeParameterFewTimesData, QuestPersistentData)

public:
    int Counter = 0;
};

// Bring the shown level of a named parameter, summed over the built businesses that have it, to a target.
class UpgradeParameterToLevelConfig : public QuestConfig<UpgradeParameterToLevelQuest, UpgradeParameterToLevelData> {
    REFLECTED(UpgradeParameterToLevelConfig, QuestConfig<UpgradeParameterToLevelQuest, UpgradeParameterToLevelData>)

public:
    UpgradeParameterToLevelConfig() { SetLocalizationKey("Quests/UpgradeParameterToLevel"); }

    std::string ParameterName;
    int Target = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeParameterToLevelData : public QuestPersistentData {
    REFLECTED(UpgradeParameterToLevelData, QuestPersistentData)
};

// Bring the value of a named parameter, summed over the businesses that have it, to a target.
class UpgradeParameterToValueConfig : public QuestConfig<UpgradeParameterToValueQuest, UpgradeParameterToValueData> {
    REFLECTED(UpgradeParameterToValueConfig, QuestConfig<UpgradeParameterToValueQuest, UpgradeParameterToValueData>)

public:
    UpgradeParameterToValueConfig() { SetLocalizationKey("Quests/UpgradeParameterToValue"); }

    std::string ParameterName;
    double Target = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class UpgradeParameterToValueData : public QuestPersistentData {
    REFLECTED(UpgradeParameterToValueData, QuestPersistentData)
};

// What the three parameter kinds share: one tracked parameter per business config whose parameters list the name
// (in any letter case), found as businesses and their parameters turn up, and a go-to to where one can be raised.
class ParameterQuestTracking {
public:
    struct Tracked {
        Handle<Business> Business;
        std::weak_ptr<Parameter> Parameter;
        const ParameterConfig* Config = nullptr;
    };

    void Track(const std::string& parameterName, Object& owner, CompositeDisposable& group,
               std::function<void()> onLevelChanged);
    const std::vector<Tracked>& Parameters() const { return _tracked; }
    // Of the first tracked parameter; null while nothing is tracked.
    const ParameterConfig* FirstConfig() const { return _tracked.empty() ? nullptr : _tracked.front().Config; }
    const Sprite* Icon() const;
    // With lastBorderBeyondTable, a business level beyond the borders takes the last one; else it leaves no room.
    void Browse(bool lastBorderBeyondTable) const;

private:
    void TrackBusiness(Business& business);
    void HandleContainer(Business& business);

    std::string _parameterName;
    Object* _owner = nullptr;
    CompositeDisposable* _group = nullptr;
    std::function<void()> _onLevelChanged;
    std::set<const BusinessConfig*> _targetBusinesses;
    std::vector<Tracked> _tracked;
    std::shared_ptr<UnitFilter<Business>> _initializedBusinesses;
};

class UpgradeParameterFewTimesQuest : public Quest<UpgradeParameterFewTimesConfig, UpgradeParameterFewTimesData> {
    REFLECTED(UpgradeParameterFewTimesQuest, Quest<UpgradeParameterFewTimesConfig, UpgradeParameterFewTimesData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override { _tracking.Browse(false); }

private:
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->Target; }
    void OnActivate() override;

    ParameterQuestTracking _tracking;
};

class UpgradeParameterToLevelQuest : public Quest<UpgradeParameterToLevelConfig, UpgradeParameterToLevelData> {
    REFLECTED(UpgradeParameterToLevelQuest, Quest<UpgradeParameterToLevelConfig, UpgradeParameterToLevelData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    // The summed level over the target, clamped to 0..1.
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override { _tracking.Browse(true); }
    int CurrentValue() const;

private:
    bool EnsureConditionMet() override { return CurrentValue() >= TypedConfig->Target; }
    void OnActivate() override;

    ParameterQuestTracking _tracking;
};

class UpgradeParameterToValueQuest : public Quest<UpgradeParameterToValueConfig, UpgradeParameterToValueData> {
    REFLECTED(UpgradeParameterToValueQuest, Quest<UpgradeParameterToValueConfig, UpgradeParameterToValueData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override { _tracking.Browse(false); }
    double CurrentValue() const;

private:
    bool EnsureConditionMet() override { return CurrentValue() >= TypedConfig->Target; }
    void OnActivate() override;

    ParameterQuestTracking _tracking;
};

}  // namespace cr
