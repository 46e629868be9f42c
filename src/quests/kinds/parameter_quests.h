#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/formatters/currency_formatter.h"
#include "quests/kinds/counting_quest.h"
#include "quests/model/quest.h"
#include "quests/model/quest_online_data.h"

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

// What the parameter kinds watch: one tracked parameter per business config whose parameters list the name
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

// A definition that names a parameter and a target for it, from the sheet's "ParameterName" cell and one more.
template <class TQuest, class TData, class TTarget, int QuestOnlineData::* Column>
class ParameterQuestConfig : public QuestConfig<TQuest, TData> {
    REFLECTED_TEMPLATE(ParameterQuestConfig, QuestConfig<TQuest, TData>) {
        FIELD(ParameterName);
        FIELD(Target);
    }

public:
    std::string ParameterName;
    TTarget Target = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override {
        QuestConfig<>::ConfigurateFromOnline(data);
        ParameterName = data.ParameterName;
        Target = data.*Column;
    }
};

// What the parameter kinds share: the parameter's icon, a bar of CurrentValue over the target, and a go-to to where
// the parameter can be raised. A kind tells its CurrentValue and its title.
template <class TConfig, class TData>
class ParameterQuest : public Quest<TConfig, TData> {
    REFLECTED_TEMPLATE(ParameterQuest, Quest<TConfig, TData>) {}

public:
    const Sprite* Icon() const override {
        const Sprite* icon = _tracking.Icon();
        return icon ? icon : this->Quest<>::Icon();
    }
    bool HasProgress() const override { return true; }
    float Progress() const override { return Quest<>::ProgressRatio(CurrentValue(), this->TypedConfig->Target); }
    std::string Current() const override { return CurrencyFormatter::ToShortCurrency(CurrentValue()); }
    std::string Target() const override { return CurrencyFormatter::ToShortCurrency(this->TypedConfig->Target); }
    bool CanBrowse() const override { return true; }
    void Browse() override { _tracking.Browse(false); }
    virtual double CurrentValue() const = 0;

protected:
    bool EnsureConditionMet() override { return CurrentValue() >= this->TypedConfig->Target; }
    void OnActivate() override {
        _tracking.Track(this->TypedConfig->ParameterName, *this, this->Disposable, [this] { OnLevelChanged(); });
    }
    // A tracked parameter has gained a level.
    virtual void OnLevelChanged() { this->NotifyProgressChanged(); }
    const ParameterQuestTracking& Tracking() const { return _tracking; }

private:
    ParameterQuestTracking _tracking;
};

// Raise a named parameter a number of times, on any business that has it.
class UpgradeParameterFewTimesConfig
    : public ParameterQuestConfig<UpgradeParameterFewTimesQuest, UpgradeParameterFewTimesData, int,
                                  &QuestOnlineData::UpgradeParameterCount> {
    REFLECTED(UpgradeParameterFewTimesConfig,
              ParameterQuestConfig<UpgradeParameterFewTimesQuest, UpgradeParameterFewTimesData, int,
                                   &QuestOnlineData::UpgradeParameterCount>)

public:
    UpgradeParameterFewTimesConfig() { SetLocalizationKey("Quests/UpgradeParameterFewTimes"); }
};

class UpgradeParameterFewTimesData : public CountingQuestData {
    REFLECTED(UpgradeParameterFewTimesData, CountingQuestData)
};

// Bring the shown level of a named parameter, summed over the built businesses that have it, to a target.
class UpgradeParameterToLevelConfig
    : public ParameterQuestConfig<UpgradeParameterToLevelQuest, UpgradeParameterToLevelData, int,
                                  &QuestOnlineData::ParameterLevelTarget> {
    REFLECTED(UpgradeParameterToLevelConfig,
              ParameterQuestConfig<UpgradeParameterToLevelQuest, UpgradeParameterToLevelData, int,
                                   &QuestOnlineData::ParameterLevelTarget>)

public:
    UpgradeParameterToLevelConfig() { SetLocalizationKey("Quests/UpgradeParameterToLevel"); }
};

class UpgradeParameterToLevelData : public QuestPersistentData {
    REFLECTED(UpgradeParameterToLevelData, QuestPersistentData)
};

// Bring the value of a named parameter, summed over the businesses that have it, to a target.
class UpgradeParameterToValueConfig
    : public ParameterQuestConfig<UpgradeParameterToValueQuest, UpgradeParameterToValueData, double,
                                  &QuestOnlineData::ParameterValueTarget> {
    REFLECTED(UpgradeParameterToValueConfig,
              ParameterQuestConfig<UpgradeParameterToValueQuest, UpgradeParameterToValueData, double,
                                   &QuestOnlineData::ParameterValueTarget>)

public:
    UpgradeParameterToValueConfig() { SetLocalizationKey("Quests/UpgradeParameterToValue"); }
};

class UpgradeParameterToValueData : public QuestPersistentData {
    REFLECTED(UpgradeParameterToValueData, QuestPersistentData)
};

// Counts the level-ups of the tracked parameters while it runs.
class UpgradeParameterFewTimesQuest
    : public ParameterQuest<UpgradeParameterFewTimesConfig, UpgradeParameterFewTimesData> {
    REFLECTED(UpgradeParameterFewTimesQuest,
              ParameterQuest<UpgradeParameterFewTimesConfig, UpgradeParameterFewTimesData>)

public:
    double CurrentValue() const override { return Data->Counter; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;

private:
    void OnLevelChanged() override;
};

class UpgradeParameterToLevelQuest : public ParameterQuest<UpgradeParameterToLevelConfig, UpgradeParameterToLevelData> {
    REFLECTED(UpgradeParameterToLevelQuest, ParameterQuest<UpgradeParameterToLevelConfig, UpgradeParameterToLevelData>)

public:
    // The shown levels summed, over the built businesses.
    double CurrentValue() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // A business beyond the table of borders is held to its last border.
    void Browse() override { Tracking().Browse(true); }
};

class UpgradeParameterToValueQuest : public ParameterQuest<UpgradeParameterToValueConfig, UpgradeParameterToValueData> {
    REFLECTED(UpgradeParameterToValueQuest, ParameterQuest<UpgradeParameterToValueConfig, UpgradeParameterToValueData>)

public:
    double CurrentValue() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
};

}  // namespace cr
