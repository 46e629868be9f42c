#pragma once

#include <memory>

#include "quests/kinds/counting_quest.h"

namespace cr {

class Business;
class BusinessConfig;
class BusinessWorkersAssignAbility;
class HireWorkersData;
class HireWorkersQuest;
class IUnitManager;
class WorkerSpawnAbility;
class WorkersTotalData;
class WorkersTotalQuest;
template <class T>
class UnitFilter;

// Have a number of workers assigned to a business.
class HireWorkersConfig : public TargetCountConfig<HireWorkersQuest, HireWorkersData, &QuestOnlineData::WorkersTarget> {
    REFLECTED(HireWorkersConfig, TargetCountConfig<HireWorkersQuest, HireWorkersData, &QuestOnlineData::WorkersTarget>)

public:
    HireWorkersConfig() { SetLocalizationKey("Quests/AssignWorkersToBusiness"); }

    const cr::BusinessConfig* BusinessConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class HireWorkersData : public QuestPersistentData {
    REFLECTED(HireWorkersData, QuestPersistentData)

public:
    // The most workers seen assigned while the quest listened: taking one away never lowers it.
    int WorkesAssignCount = 0;
};

// Raise the location's worker limit to a number.
class WorkersTotalConfig
    : public TargetCountConfig<WorkersTotalQuest, WorkersTotalData, &QuestOnlineData::WorkersTarget> {
    REFLECTED(WorkersTotalConfig,
              TargetCountConfig<WorkersTotalQuest, WorkersTotalData, &QuestOnlineData::WorkersTarget>)

public:
    WorkersTotalConfig() { SetLocalizationKey("Quests/MaxNumberOfWorkers"); }
};

class WorkersTotalData : public QuestPersistentData {
    REFLECTED(WorkersTotalData, QuestPersistentData)
};

// Watches the business's workers from when it is there; a business that never comes leaves the quest waiting.
class HireWorkersQuest : public GaugeQuest<HireWorkersConfig, HireWorkersData> {
    REFLECTED(HireWorkersQuest, GaugeQuest<HireWorkersConfig, HireWorkersData>)

public:
    const Sprite* Icon() const override;
    // The term with the business's name.
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    // To the business, whose window shows its workers.
    void Browse() override;

private:
    double Value() const override { return Data->WorkesAssignCount; }
    bool EnsureConditionMet() override { return Data->WorkesAssignCount >= TypedConfig->TargetCount; }
    void OnActivate() override;
    void OnDispose() override { _disposable.Dispose(); }
    void Bind(BusinessWorkersAssignAbility& ability);
    void OnWorkersCountChanged();

    Handle<BusinessWorkersAssignAbility> _businessWorkersAssign;
    CompositeDisposable _disposable;
    Injected<IUnitManager> _unitManager;
};

// Reads the live worker limit of the location; without a spawn ability it reads 0 and is never reached.
class WorkersTotalQuest : public GaugeQuest<WorkersTotalConfig, WorkersTotalData> {
    REFLECTED(WorkersTotalQuest, GaugeQuest<WorkersTotalConfig, WorkersTotalData>)

public:
    const Sprite* Icon() const override;
    // To the house that best raises the limit now.
    void Browse() override;
    int CurrentValue() const;

private:
    double Value() const override { return CurrentValue(); }
    bool EnsureConditionMet() override;
    void OnActivate() override;
    void OnDispose() override { _disposable.Dispose(); }

    Handle<WorkerSpawnAbility> _workerSpawnAbility;
    std::shared_ptr<UnitFilter<Business>> _houses;
    CompositeDisposable _disposable;
    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
