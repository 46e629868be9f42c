/*
 * Runs a repeating event measured in days since its saved start date. Activate loads the record
 * once, waits for the activation condition if there is one, and then either registers the quests
 * of the days begun so far or starts an event from day 0. From then on the clock's day tick adds
 * the current day or, past the last, starts over. The current day is worked out from the start
 * date at each call, while _activeDays remembers which days are already registered.
 */
#include "quests/managers/weekly_quests_manager.h"

#include <cmath>

#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/rewards/settings_take_reward.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quests_collection.h"
#include "quests/model/weekly_quests_config.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

DESCRIBE(WeeklyQuestsManager::PersistentData) {
    FIELD(EventId);
    FIELD(StartDate);
    FIELD(TakeRewardForFinishDay);
}

void WeeklyQuestsManager::Load() {
    if (_config) {
        return;
    }
    _data.Load(SAVE_KEY);
    // An event that a clock running ahead started in the future starts now.
    if (const DateTime now = _timeManager->CurrentDateTime(); _data->StartDate > now) {
        _data->StartDate = now;
        _data.Save();
    }
    _config = &_configProvider->Get<WeeklyQuestsConfig>();
    _event = nullptr;
    for (const WeeklyQuestsEventConfig* event : _config->Events) {
        // An id that matches no event leaves _event null, and Activate then starts an event anew.
        if (!_data->EventId.empty() && event->Guid.Value == _data->EventId) {
            _event = event;
        }
    }
    if (_config->ActivationCondition) {
        _objectCreator->InjectInstance(_config->ActivationCondition);
    }
}

Duration WeeklyQuestsManager::CurrentTime() const {
    return _data ? _timeManager->CurrentDateTime() - _data->StartDate : Duration();
}

Duration WeeklyQuestsManager::TimeLeft() const {
    if (!_data || !_event) {
        return {};
    }
    return _data->StartDate.AddDays(DayCount()) - _timeManager->CurrentDateTime();
}

// Not limited to the event's days: 30 hours, or 1.25 days, give 1, and in a 7-day event 170 hours
// give 7, which callers compare with DayCount.
int WeeklyQuestsManager::CurrentDay() const {
    if (!_data || !_event) {
        return 0;
    }
    // Halves go to the even neighbour, so day 1 begins just after 12 hours.
    return static_cast<int>(std::nearbyint(CurrentTime().TotalDays()));
}

// Zero without an event, so the range checks built on it also guard the reads of _event->Days.
int WeeklyQuestsManager::DayCount() const {
    return _event ? static_cast<int>(_event->Days.size()) : 0;
}

std::string WeeklyQuestsManager::DayCategory(int day) const {
    return day >= 0 && day < DayCount() ? _event->Days[day]->QuestCollectionId() : std::string();
}

bool WeeklyQuestsManager::CanTakeRewardForFinishDay(int day) const {
    return _data && day >= 0 && day < static_cast<int>(_data->TakeRewardForFinishDay.size()) &&
           !_data->TakeRewardForFinishDay[day] && day < DayCount();
}

bool WeeklyQuestsManager::TryTakeRewardForFinishDay(int day) {
    if (!CanTakeRewardForFinishDay(day)) {
        return false;
    }
    // Marked and saved before the reward is granted, so a second call is refused even while the
    // first is still granting.
    _data->TakeRewardForFinishDay[day] = true;
    _data.Save();
    // The day's rewards come up in the reward window and fly to the HUD once it has closed.
    SettingsTakeReward settings;
    settings.Placement = PLACEMENT;
    settings.IsPlaySound = false;
    (void)_rewardManager->Accept(_event->Days[day]->Rewards, settings);
    return true;
}

void WeeklyQuestsManager::Activate() {
    Load();
    const auto& condition = _config->ActivationCondition;
    // Drops the wait of an earlier call, so repeated starts of gameplay do not leave several
    // callbacks that each activate.
    _waitDisposable.Dispose();
    if (condition && !condition->IsValid()) {
        condition->AddChangeValidCallback(
            [this, condition] {
                if (condition->IsValid()) {
                    Activate();
                }
            },
            _waitDisposable);
        return;
    }
    _isActive = true;
    // Every start of gameplay registers the event's quests again, now that the wallet and the scene are there.
    UnregisterEventQuests();
    if (!_event || CurrentDay() >= DayCount()) {
        StartEvent();
    } else {
        ContinueEvent();
    }
    _dayTickDisposable.Dispose();
    _timeManager->DayTickAction.AddListener(this, &WeeklyQuestsManager::OnDayTick).AddTo(_dayTickDisposable);
}

void WeeklyQuestsManager::UnregisterEventQuests() {
    _activeDays.clear();
    if (!_event) {
        return;
    }
    for (const auto& day : _event->Days) {
        _generalQuestsManager->DeactivateAllQuestsInCategory(day->QuestCollectionId());
    }
}

void WeeklyQuestsManager::StartEvent() {
    // Must come before _event changes, as it reads the days of the old event.
    UnregisterEventQuests();
    _event = _config->Events.front();
    for (const auto& day : _event->Days) {
        for (const auto& config : *day->QuestsCollection) {
            // The event may have run before, so what its quests left behind is removed before day
            // 0 starts them.
            _generalQuestsManager->DeleteQuestData(config->Category, config->Id);
        }
        _generalQuestsManager->DeactivateAllQuestsInCategory(day->QuestCollectionId());
        _progressManager->ClearCategory(day->QuestCollectionId());
    }
    _data->EventId = _event->Guid.Value;
    _data->StartDate = _timeManager->CurrentDateTime();
    _data->TakeRewardForFinishDay.assign(_event->Days.size(), false);
    _data.Save();
    StartDay(0);
    _changeDayAction.Invoke();
}

void WeeklyQuestsManager::ContinueEvent() {
    // At 50 hours, or 2.08 days, the current day is 2 and days 0, 1 and 2 are registered; marking
    // them keeps the next tick from starting them again.
    for (int day = 0; day <= CurrentDay() && day < DayCount(); ++day) {
        _activeDays.insert(day);
        for (const auto& config : *_event->Days[day]->QuestsCollection) {
            _generalQuestsManager->ActivateQuest(_generalQuestsManager->CreateQuest(*config));
        }
    }
}

void WeeklyQuestsManager::StartDay(int day) {
    if (day < 0 || day >= DayCount() || _activeDays.contains(day)) {
        return;
    }
    _activeDays.insert(day);
    for (const auto& config : *_event->Days[day]->QuestsCollection) {
        _generalQuestsManager->StartQuest(_generalQuestsManager->CreateQuest(*config));
    }
}

void WeeklyQuestsManager::OnDayTick() {
    // In a 7-day event day 6 is the last to be started, and at 7 the event starts over. A tick
    // within a day already registered changes nothing, since StartDay refuses it.
    if (CurrentDay() < DayCount()) {
        StartDay(CurrentDay());
    } else {
        StartEvent();
    }
}

}  // namespace cr
