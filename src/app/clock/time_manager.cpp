#include "app/clock/time_manager.h"

#include "app/clock/time_online.h"
#include "app/clock/time_system_unasleep.h"
#include "app/configs/i_config_provider.h"
#include "engine/core/guarded.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

namespace {

const Host& ClockHost() {
    return Engine::Current().GetHost();
}

std::string SourceKey(const BaseGetDateTime& source) {
    return ClassName(typeid(source));
}

}  // namespace

DESCRIBE(TimeManager::PersistentData) {
    FIELD(Shift);
    FIELD(DateTimeDatas);
    FIELD(LastQuitDateTime);
    FIELD(NextMidNightData);
    FIELD(SecondsFromFirstStart);
    FIELD(LatestDateTime);
}

Task<> TimeManager::Initialize(ProgressSink) {
    _realCurrentDateTime = ClockHost().UtcNow();
    if (!_data.TryLoad(SaveKey)) {
        _data.Reset({.LastQuitDateTime = _realCurrentDateTime});
    }
    _secondsFromFirstStart = _data->SecondsFromFirstStart;
    // Nothing ticks or saves until a source has settled the time: the device's clock may be years off, and a new day
    // raised from it would drop the uptime anchor that tells how long the player was really away.
    AddSource(std::make_unique<TimeSystemUnasleep>(LastQuitDateTime()));
    for (const TimeConfig& config : GetConfig<TimeServicesConfig>().Services()) {
        AddSource(std::make_unique<TimeOnline>(config));
    }
    _sources.front()->TryUpdateDateTime();
    co_await Until([this] { return _isTimeValidate; });
}

void TimeManager::AddSource(std::unique_ptr<BaseGetDateTime> source) {
    source->OnSuccessTimeUpdate.AddListener(this, &TimeManager::OnSuccessGetTime);
    source->OnFailTimeUpdate.AddListener(this, &TimeManager::OnFailGetTime);
    if (const std::string* text = _data->DateTimeDatas.TryGet(SourceKey(*source))) {
        source->SetDataForSave(*text);
    }
    _sources.push_back(std::move(source));
}

void TimeManager::OnSuccessGetTime() {
    PostInit(DateTimeType().DateTime);
    if (IsTimeOnline()) {
        SaveData();
    }
}

void TimeManager::OnFailGetTime() {
    if (++_indexActive < _sources.size()) {
        _sources[_indexActive]->TryUpdateDateTime();
    } else {
        UseLocalTime();
    }
}

void TimeManager::UseLocalTime() {
    _sources.push_back(std::make_unique<TimeSystemUnasleep>(LastQuitDateTime()));
    PostInit(ClockHost().UtcNow());
    SaveData();
}

void TimeManager::PostInit(DateTime now) {
    _realCurrentDateTime = now;
    TrustLatest(now);
    _secondsOffline = std::max(0.0, (CurrentDateTime() - LastQuitDateTime()).TotalSeconds());
    // The absence is counted now; from here on the clock keeps the quit up to date (see NotifyTick).
    SaveLastQuit();
    Guarded(this, [this] { NotifyTick(); });
    _isTimeValidate = true;
    RunClock();
}

Task<> TimeManager::RunClock() {
    while (true) {
        co_await NextFrame();
        _realCurrentDateTime += Duration::FromTicks(std::llround(Time().RealDelta * Duration::TicksPerSecond));
        Guarded(this, [this] { NotifyTick(); });
        _secondsFromFirstStart += Time().RealDelta;
        _data->SecondsFromFirstStart = SecondsFromFirstStart();
    }
}

void TimeManager::NotifyTick() {
    const DateTime now = CurrentDateTime();
    const DateTime before = std::exchange(_savedDateTime, now);
    if (now.Second() != before.Second()) {
        SecondTickAction.Invoke();
        // A game that is killed never quits: the last second it was alive stands for its quit, so that the next
        // start counts neither the time played nor an absence that an earlier start has already counted.
        if (_isTimeValidate) {
            _data->LastQuitDateTime = _realCurrentDateTime;
            _data->LatestDateTime = std::max(_data->LatestDateTime, _realCurrentDateTime);
        }
        _data.Save();
    }
    if (now.Minute() != before.Minute()) {
        MinuteTickAction.Invoke();
    }
    if (now.Hour() != before.Hour()) {
        HourTickAction.Invoke();
    }
    if (now.Day() != before.Day()) {
        DayTickAction.Invoke();
    }
    CheckNewDay();
}

void TimeManager::CheckNewDay() {
    const DateTime today = CurrentDateTime().Date();
    // A midnight further off than tomorrow's was saved by a clock that ran ahead: the day starts again from now, and
    // the next one comes at tomorrow's midnight.
    if (const DateTime tomorrow = today.AddDays(1); _data->NextMidNightData.Date() > tomorrow) {
        _data->NextMidNightData = tomorrow;
        SaveData();
    }
    if (_data->NextMidNightData.Date() <= today) {
        _data->NextMidNightData = today.AddDays(1);
        SaveData();
        NewDayAction.Invoke();
    }
}

DateTime TimeManager::LatestDateTime() const {
    const DateTime latest = _data ? std::max(_data->LatestDateTime, _realCurrentDateTime) : _realCurrentDateTime;
    return latest + Shift();
}

void TimeManager::TrustLatest(DateTime now) {
    // A record from before the latest time was kept has its last second for it.
    DateTime& latest = _data->LatestDateTime;
    latest = std::max(latest, LastQuitDateTime());
    if (now.AddDays(MaxSetBackDays) < latest) {
        Log::Warning(Format("The clock stands {0:F0} days behind the latest time seen, {1}: that time is forgotten",
                            (latest - now).TotalDays(), latest.ToString()));
        latest = now;
    } else if (now < latest) {
        Log::Warning(
            Format("The clock stands behind the latest time seen, {0}: daily grants wait for it", latest.ToString()));
    }
    latest = std::max(latest, now);
}

void TimeManager::SaveData() {
    _data->DateTimeDatas.clear();
    for (const auto& source : _sources) {
        if (std::string text = source->GetDataForSave(_realCurrentDateTime); !text.empty()) {
            _data->DateTimeDatas.emplace(SourceKey(*source), std::move(text));
        }
    }
    _data.Save();
}

void TimeManager::SaveLastQuit() {
    _data->LastQuitDateTime = _realCurrentDateTime;
    _data.Save();
}

void TimeManager::OnPause() {
    if (_isTimeValidate) {
        _uptimeAtPause = ClockHost().TimeSinceBoot();
        SaveLastQuit();
        OnPauseEvent.Invoke(true);
    }
}

void TimeManager::OnUnpause() {
    if (const auto pausedAt = std::exchange(_uptimeAtPause, std::nullopt)) {
        const Duration away = std::max(ClockHost().TimeSinceBoot() - *pausedAt, Duration::Zero());
        _realCurrentDateTime += away;
        _timeInLastPause = away.TotalSeconds();
        OnPauseEvent.Invoke(false);
    }
}

void TimeManager::OnQuit() {
    if (_isTimeValidate) {
        SaveLastQuit();
        OnExitEvent.Invoke();
    }
}

void TimeManager::SetShift(Duration shift) {
    _data->Shift = shift;
    NotifyTick();
}

void TimeManager::Reset() {
    SetShift({});
    _data->NextMidNightData = DateTime::Min();
}

}  // namespace cr
