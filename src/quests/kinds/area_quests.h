#pragma once

#include <memory>

#include "quests/kinds/counting_quest.h"

namespace cr {

class Area;
class AreaConfig;
class AreaRaidAbility;
class Business;
class BusinessDeffenceZoneAbility;
class CaptureAreaData;
class CaptureAreaQuest;
class CompleteAreaRaidFewTimesData;
class CompleteAreaRaidFewTimesQuest;
class GangPowerData;
class GangPowerQuest;
class IUnitManager;
template <class T>
class UnitFilter;

// Capture one district of the location.
class CaptureAreaConfig : public QuestConfig<CaptureAreaQuest, CaptureAreaData> {
    REFLECTED(CaptureAreaConfig, QuestConfig<CaptureAreaQuest, CaptureAreaData>)

public:
    CaptureAreaConfig() { SetLocalizationKey("Quests/CaptureArea"); }

    const cr::AreaConfig* AreaConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class CaptureAreaData : public QuestPersistentData {
    REFLECTED(CaptureAreaData, QuestPersistentData)
};

// Finish raids on districts, won or lost, whichever district they are on.
class CompleteAreaRaidFewTimesConfig
    : public TargetCountConfig<CompleteAreaRaidFewTimesQuest, CompleteAreaRaidFewTimesData,
                               &QuestOnlineData::CompleteAreaRaidFewTimesCount> {
    REFLECTED(CompleteAreaRaidFewTimesConfig,
              TargetCountConfig<CompleteAreaRaidFewTimesQuest, CompleteAreaRaidFewTimesData,
                                &QuestOnlineData::CompleteAreaRaidFewTimesCount>)

public:
    CompleteAreaRaidFewTimesConfig() { SetLocalizationKey("Quests/CompleteAreaRaidFewTimes"); }
};

class CompleteAreaRaidFewTimesData : public CountingQuestData {
    REFLECTED(CompleteAreaRaidFewTimesData, CountingQuestData)
};

// Raise the power of the business that holds the location's defence zone.
class GangPowerConfig
    : public TargetCountConfig<GangPowerQuest, GangPowerData, &QuestOnlineData::UpgradeGangPowerCount> {
    REFLECTED(GangPowerConfig,
              TargetCountConfig<GangPowerQuest, GangPowerData, &QuestOnlineData::UpgradeGangPowerCount>)

public:
    GangPowerConfig() { SetLocalizationKey("Quests/GangPower"); }
};

class GangPowerData : public QuestPersistentData {
    REFLECTED(GangPowerData, QuestPersistentData)
};

// Reads the district's saved status. A district that is not in the scene yet is taken when its raid ability comes.
class CaptureAreaQuest : public Quest<CaptureAreaConfig, CaptureAreaData> {
    REFLECTED(CaptureAreaQuest, Quest<CaptureAreaConfig, CaptureAreaData>)

public:
    // The district's own picture.
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override { return Data->IsConditionsMet ? 1.f : 0.f; }
    std::string Current() const override { return Data->IsConditionsMet ? "1" : "0"; }
    std::string Target() const override { return "1"; }
    bool CanBrowse() const override { return true; }
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // To the running battle, or else to the district's battle ground.
    void Browse() override;

private:
    bool EnsureConditionMet() override;
    void OnActivate() override;
    void OnDispose() override;
    void FindArea();
    void Hook(AreaRaidAbility& raid);

    Handle<Area> _area;
    Handle<AreaRaidAbility> _raid;
    CompositeDisposable _hook;
    Injected<IUnitManager> _unitManager;
};

// Counts every end of a raid of the location's battle.
class CompleteAreaRaidFewTimesQuest
    : public CountingQuest<CompleteAreaRaidFewTimesConfig, CompleteAreaRaidFewTimesData> {
    REFLECTED(CompleteAreaRaidFewTimesQuest,
              CountingQuest<CompleteAreaRaidFewTimesConfig, CompleteAreaRaidFewTimesData>)

public:
    const Sprite* Icon() const override;
    // Whether some district can still be raided.
    bool CanBrowse() const override { return FirstRaidable() != nullptr; }
    // To the battle ground of the first district that can be raided.
    void Browse() override;

private:
    void OnActivate() override;
    AreaRaidAbility* FirstRaidable() const;

    std::shared_ptr<UnitFilter<Area>> _areas;
    Injected<IUnitManager> _unitManager;
};

// Watches the power of the first business with a defence zone; without one it is never reached.
class GangPowerQuest : public GaugeQuest<GangPowerConfig, GangPowerData> {
    REFLECTED(GangPowerQuest, GaugeQuest<GangPowerConfig, GangPowerData>)

public:
    const Sprite* Icon() const override;
    // To the business of the defence zone, whose window opens.
    void Browse() override;

private:
    double Value() const override { return Power(); }
    bool EnsureConditionMet() override;
    void OnActivate() override;
    void OnDispose() override { _disposable.Dispose(); }
    float Power() const;

    std::shared_ptr<UnitFilter<Business>> _businesses;
    Handle<BusinessDeffenceZoneAbility> _zone;
    CompositeDisposable _disposable;
};

}  // namespace cr
