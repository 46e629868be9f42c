#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/saves/day_marks.h"
#include "app/saves/saved.h"
#include "engine/services/injected.h"
#include "quests/managers/i_weekly_quests_manager.h"

namespace cr {

class IConfigProvider;
class IGeneralQuestsManager;
class IObjectCreator;
class IRewardManager;
class ITimeManager;
class WeeklyQuestsConfig;

// Runs the weekly event, which belongs to no location: its record and config are global. Each day's quests are
// added as the day begins and stay until the event ends; then the next event starts from its first day.
class WeeklyQuestsManager : public Object, public IWeeklyQuestsManager {
public:
    static constexpr const char* SAVE_KEY = "WeeklyQuests";
    static constexpr const char* PLACEMENT = "WeeklyQuestFinishDay";

    struct PersistentData {
        RECORD(PersistentData)

        std::string EventId;
        DateTime StartDate = DateTime::Min();
        // One entry a day, set once its finish reward is taken.
        DayMarks TakeRewardForFinishDay;
    };

    const DisposableAction<>& ChangeDayAction() const override { return _changeDayAction; }
    Duration CurrentTime() const override;
    Duration TimeLeft() const override;
    int CurrentDay() const override;
    const WeeklyQuestsEventConfig* CurrentEvent() const override { return _event; }
    std::string DayCategory(int day) const override;
    bool CanTakeRewardForFinishDay(int day) const override;
    bool TryTakeRewardForFinishDay(int day) override;
    void Activate() override;

private:
    void Load();
    int DayCount() const;
    void StartEvent();
    void ContinueEvent();
    void StartDay(int day);
    void UnregisterEventQuests();
    void OnDayTick();

    const WeeklyQuestsConfig* _config = nullptr;
    const WeeklyQuestsEventConfig* _event = nullptr;
    bool _isActive = false;
    // The days whose quests this run of the game has registered.
    std::set<int> _activeDays;
    Saved<PersistentData> _data;
    CompositeDisposable _waitDisposable;
    CompositeDisposable _dayTickDisposable;
    DisposableAction<> _changeDayAction;

    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<ITimeManager> _timeManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IProgressManager> _progressManager;
    Injected<IRewardManager> _rewardManager;
};

}  // namespace cr
