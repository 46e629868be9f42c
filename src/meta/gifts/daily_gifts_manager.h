/*
 * Holds the login calendar's saved state and the steps that move it. Callers read the day, the
 * counts and the waiting gift through const queries, which give neutral answers until the state
 * exists. The changes come from TryShowPopup, the day tick, TryTakeReward and the cheats, and they
 * share one saved record.
 */
#pragma once

#include <vector>

#include "app/saves/day_marks.h"
#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/rewards/settings_take_reward.h"

namespace cr {

class DailyGiftsConfig;
class IAnalyticsManager;
class IConfigProvider;
class IProgressManager;
class IRewardManager;
class ITimeManager;
class IWindowManager;

// Keeps the calendar under "DailyGiftsManager".
class DailyGiftsManager : public Object, public IDailyGiftsManager, public IInitializableSync {
    REFLECTED(DailyGiftsManager, Object)

public:
    static constexpr const char* SaveKey = "DailyGiftsManager";
    static constexpr const char* Placement = "DailyGiftsManager";

    struct PersistentData {
        RECORD(PersistentData)

        // Midnight of the day the calendar last moved on; the minimum date moves it on at the next check.
        DateTime LastDateTime;
        // Counted from 0; -1 in a calendar just set up, before its first day.
        int CurrentDay = 0;
        // Gifts taken in the present calendar; when it equals the number of days, the calendar is
        // complete.
        int TakeRewardCount = 0;
        // One mark per day, set when the calendar reaches it. Its size serves as the calendar's
        // length.
        DayMarks HaveRewards;
        // Kept at the same length as HaveRewards; a mark is set when that day's gift is taken.
        DayMarks ReceivedRewards;
        // Picks the repeating calendar. The date checks turn it on and do not turn it off.
        bool IsFinishedGeneralDays = false;
    };

    DailyGiftsManager();

    void Initialize() override;

    Duration TimeLeft() const override;
    const DailyGiftsData& CurrentDailyGiftsData() const override;
    bool HaveReward() const override;
    bool IsFinishedGeneralDays() const override { return _persistentData && _persistentData->IsFinishedGeneralDays; }
    int CurrentDay() const override { return _persistentData ? _persistentData->CurrentDay : -1; }
    int TakeRewardCount() const override { return _persistentData ? _persistentData->TakeRewardCount : 0; }
    int MaxDayCount() const override;
    bool IsActive() const override { return _isActive; }

    void TryTakeReward(Handle<Transform> startPos) override;
    void CheatLastDay() override;
    void CheatNextDay() override;
    void CheatClearData() override;
    void TryShowPopup() override;

private:
    void Activate();
    void ShowPopup();
    // Runs before CheckNewDay, which needs lists already sized for the present calendar.
    void CheckNewData();
    void CheckNewDay();
    void SetUpCalendar();

    Injected<IConfigProvider> _configProvider;
    Injected<IProgressManager> _progressManager;
    Injected<ITimeManager> _timeManager;
    Injected<IWindowManager> _windowManager;
    Injected<IRewardManager> _rewardManager;
    Injected<IAnalyticsManager> _analyticsManager;

    // Fetched by Initialize and not owned.
    const DailyGiftsConfig* _config = nullptr;
    Saved<PersistentData> _persistentData;
    bool _isActive = false;
    // Set by TryShowPopup; until then an activation queues no window.
    bool _isGameplayStarted = false;
    CompositeDisposable _disposable;
    SettingsTakeReward _settingsTakeReward;
};

}  // namespace cr
