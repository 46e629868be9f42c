/*
 * Moves the saved login calendar on by date, queues its window and pays the day's gift. Initialize
 * activates at once or waits for the config's condition, and Activate loads the state that the
 * rest works on. ShowPopup then drives each move: CheckNewData replaces a calendar whose gifts are
 * all taken, CheckNewDay steps to today, and HaveReward decides whether the window is queued.
 * TryTakeReward pays the day those steps reached. IsFinishedGeneralDays picks which of the two
 * calendars all of them read.
 */
#include "meta/gifts/daily_gifts_manager.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "meta/gifts/daily_gifts_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/windows/i_window_manager.h"
#include "windows/gifts/daily_gifts_window.h"

namespace cr {

DESCRIBE(DailyGiftsManager::PersistentData) {
    FIELD(LastDateTime);
    FIELD(CurrentDay);
    FIELD(TakeRewardCount);
    FIELD(HaveRewards);
    FIELD(ReceivedRewards);
    FIELD(IsFinishedGeneralDays);
}

DESCRIBE(DailyGiftsManager) {}

// These settings serve each payout; TryTakeReward copies them and adds the start point.
DailyGiftsManager::DailyGiftsManager() {
    _settingsTakeReward.Placement = Placement;
    _settingsTakeReward.IsPlaySound = false;
    _settingsTakeReward.IsWithWindow = false;
}

void DailyGiftsManager::Initialize() {
    _config = &_configProvider->Get<DailyGiftsConfig>();
    const auto& condition = _config->ActivateCondition;
    // A calendar that has opened once stays open, in the later locations too.
    if (!condition || condition->IsValid() || _progressManager->TryGet<PersistentData>(SaveKey)) {
        Activate();
        return;
    }
    condition->AddChangeValidCallback(
        [this] {
            // The condition may report a change more than once, or a change to not valid. A second
            // activation would subscribe ShowPopup to the day tick twice.
            if (_isActive || !_config->ActivateCondition->IsValid()) {
                return;
            }
            Activate();
            // Before the first gameplay start there is no screen to queue the window on; that start shows it.
            if (_isGameplayStarted) {
                ShowPopup();
            }
        },
        _disposable);
}

void DailyGiftsManager::Activate() {
    _isActive = true;
    if (!_persistentData.TryLoad(SaveKey)) {
        _persistentData.Reset();
    }
    // A calendar saved with another number of days than the content has now starts over.
    auto& data = *_persistentData;
    // The state must be loaded by now, since its finished flag picks the calendar to compare with.
    const size_t days = CurrentDailyGiftsData().Days.size();
    if (!data.HaveRewards.empty() && (data.HaveRewards.size() != days || data.ReceivedRewards.size() != days)) {
        // Empty lists and a count of 0 look like a completed calendar to CheckNewData, which then
        // builds a new one of the right length. The finished flag stays, so the player keeps to
        // the same one of the two calendars.
        data.HaveRewards.clear();
        data.ReceivedRewards.clear();
        data.TakeRewardCount = 0;
    }
    _timeManager->DayTickAction.AddListener(this, &DailyGiftsManager::ShowPopup).AddTo(_disposable);
}

Duration DailyGiftsManager::TimeLeft() const {
    if (!_isActive || !_persistentData) {
        return Duration::Zero();
    }
    // At 21:00 on the day last reached, this gives three hours.
    return _persistentData->LastDateTime.Date().AddDays(1) - _timeManager->CurrentDateTime();
}

const DailyGiftsData& DailyGiftsManager::CurrentDailyGiftsData() const {
    return IsFinishedGeneralDays() ? _config->ExtraCalendar() : _config->BaseCalendar();
}

bool DailyGiftsManager::HaveReward() const {
    if (!_isActive || !_persistentData) {
        return false;
    }
    const auto& received = _persistentData->ReceivedRewards;
    const int day = _persistentData->CurrentDay;
    // CurrentDay is -1 between SetUpCalendar and the next CheckNewDay, so the range is tested
    // before the index is used.
    return day >= 0 && day < static_cast<int>(received.size()) && !received[static_cast<size_t>(day)];
}

int DailyGiftsManager::MaxDayCount() const {
    return _persistentData ? static_cast<int>(_persistentData->HaveRewards.size()) : 0;
}

void DailyGiftsManager::SetUpCalendar() {
    auto& data = *_persistentData;
    const size_t days = CurrentDailyGiftsData().Days.size();
    data.HaveRewards.assign(days, false);
    data.ReceivedRewards.assign(days, false);
    // CheckNewDay adds one before it marks a day, so -1 leads to day 0.
    data.CurrentDay = -1;
    data.TakeRewardCount = 0;
    // The next check moves the new calendar to its first day, on the same date if need be.
    data.LastDateTime = DateTime::Min();
    _persistentData.Save();
}

void DailyGiftsManager::CheckNewData() {
    auto& data = *_persistentData;
    const int length = static_cast<int>(data.HaveRewards.size());
    // A first run has 0 gifts taken of 0 days; the length test keeps that from passing for a
    // finished first calendar.
    if (!data.IsFinishedGeneralDays && length > 0) {
        data.IsFinishedGeneralDays = data.TakeRewardCount == length;
    }
    // With 7 of 7 gifts taken, the flag is already set here, so SetUpCalendar sizes its lists from
    // the repeating calendar. A finished repeating calendar starts over in the same way.
    if (data.TakeRewardCount == length) {
        SetUpCalendar();
    }
}

void DailyGiftsManager::CheckNewDay() {
    auto& data = *_persistentData;
    // A clock set back since the last day's gift gives no day again before the latest time seen.
    const DateTime today = _timeManager->LatestDateTime().Date();
    // Only a different date matters, not how many have passed: after five days away the calendar
    // still moves one day.
    if (data.LastDateTime == today) {
        return;
    }
    // A gift left untaken would carry the calendar past its last day: the calendar ends there, and the next begins.
    if (data.CurrentDay + 1 >= static_cast<int>(data.HaveRewards.size())) {
        // In a calendar of seven, day 6 is the last, and 6 + 1 reaches the length. The flag is set
        // before SetUpCalendar, which reads it, and the increment below then turns -1 into 0.
        data.IsFinishedGeneralDays = true;
        SetUpCalendar();
    }
    ++data.CurrentDay;
    data.LastDateTime = today;
    data.HaveRewards[static_cast<size_t>(data.CurrentDay)] = true;
    data.ReceivedRewards[static_cast<size_t>(data.CurrentDay)] = false;
}

void DailyGiftsManager::TryShowPopup() {
    // From here on, a calendar that opens later may queue its own window.
    _isGameplayStarted = true;
    ShowPopup();
}

void DailyGiftsManager::ShowPopup() {
    if (!_isActive) {
        return;
    }
    // This order matters on a first run: with the lists still empty, CheckNewDay would see the
    // calendar's end and skip the first calendar.
    CheckNewData();
    CheckNewDay();
    if (HaveReward()) {
        _windowManager->AddQueue<DailyGiftsWindow>();
    }
}

void DailyGiftsManager::TryTakeReward(Handle<Transform> startPos) {
    if (!HaveReward()) {
        return;
    }
    auto& data = *_persistentData;
    const int day = data.CurrentDay;
    // Marked before the payout, so a repeated call finds no gift waiting.
    data.ReceivedRewards[static_cast<size_t>(day)] = true;
    SettingsTakeReward settings = _settingsTakeReward;
    settings.StartAnimPoint = startPos;
    std::vector<std::shared_ptr<IReward>> rewards;
    for (const auto& reward : CurrentDailyGiftsData().Days[static_cast<size_t>(day)].Rewards) {
        // Clones are handed over, because the config's own rewards serve again when the calendar
        // repeats.
        rewards.push_back(reward->Clone());
    }
    (void)_rewardManager->Accept(std::move(rewards), settings);
    // CheckNewData compares this count with the calendar's length, so it rises once per gift taken
    // and is saved together with the mark.
    ++data.TakeRewardCount;
    _persistentData.Save();
    _analyticsManager->ReportDailyGiftClaim(day);
}

void DailyGiftsManager::CheatLastDay() {
    if (!_isActive) {
        return;
    }
    (void)_windowManager->CloseAll();
    auto& data = *_persistentData;
    data.LastDateTime = DateTime::Min();
    // For seven days this sets day 5 and 6 gifts taken. The check steps to day 6, the last, and
    // taking its gift makes 7, which completes the calendar at the next check.
    data.CurrentDay = MaxDayCount() - 2;
    data.TakeRewardCount = MaxDayCount() - 1;
    TryShowPopup();
}

void DailyGiftsManager::CheatNextDay() {
    if (!_isActive) {
        return;
    }
    (void)_windowManager->CloseAll();
    // The minimum date differs from today, so the check takes one step although the date has not
    // changed.
    _persistentData->LastDateTime = DateTime::Min();
    TryShowPopup();
}

void DailyGiftsManager::CheatClearData() {
    if (!_isActive) {
        return;
    }
    (void)_windowManager->CloseAll();
    // Only the saved state goes; the manager stays active and subscribed, and the check that
    // follows builds the first calendar anew.
    _persistentData.Reset();
    TryShowPopup();
}

}  // namespace cr
