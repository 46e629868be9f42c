#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/clock/base_get_date_time.h"
#include "app/clock/i_time_manager.h"
#include "app/lifecycle/i_app_event_listener.h"
#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/core/ordered_map.h"

namespace cr {

// Settles the time at the start, from the first source that answers or else from the device, and then advances it.
class TimeManager : public Object,
                    public ITimeManager,
                    public IInitializableAsync,
                    public IAppPauseListener,
                    public IAppUnpauseListener,
                    public IAppQuitListener {
public:
    static constexpr const char* SaveKey = "TimeManager";

    struct PersistentData {
        RECORD(PersistentData)

        Duration Shift;
        // What each source asked to keep, by the name of its class.
        OrderedMap<std::string, std::string> DateTimeDatas;
        DateTime LastQuitDateTime;
        DateTime NextMidNightData;
        float SecondsFromFirstStart = 0;
        // The latest time the clock has shown, unshifted; see LatestDateTime.
        DateTime LatestDateTime;
    };

    // A clock further behind the latest time seen than this was not set back by a player: the latest time was set by
    // a clock that ran ahead, and is forgotten.
    static constexpr int MaxSetBackDays = 30;

    Task<> Initialize(ProgressSink progress) override;
    // These do nothing until the time has settled.
    void OnPause() override;
    void OnUnpause() override;
    void OnQuit() override;

    DateTime CurrentDateTime() const override { return _realCurrentDateTime + Shift(); }
    DateTime UnshiftedDateTime() const override { return _realCurrentDateTime; }
    DateTime LatestDateTime() const override;
    Duration TimeToMidnight() const override { return _data->NextMidNightData.Date() - CurrentDateTime(); }
    float SecondsFromFirstStart() const override { return static_cast<float>(_secondsFromFirstStart); }
    DateTime LastQuitDateTime() const override { return _data->LastQuitDateTime; }
    double SecondsOffline() const override { return _secondsOffline; }
    double TimeInLastPause() const override { return _timeInLastPause; }
    bool IsTimeValidate() const override { return _isTimeValidate; }
    bool IsTimeOnline() const override { return _isTimeValidate && DateTimeType().IsReliable(); }
    const BaseGetDateTime& DateTimeType() const override { return *_sources.at(_indexActive); }
    Duration Shift() const override { return _data ? _data->Shift : Duration(); }
    void SetShift(Duration shift) override;
    void Reset() override;

private:
    void AddSource(std::unique_ptr<BaseGetDateTime> source);
    void OnSuccessGetTime();
    void OnFailGetTime();
    void UseLocalTime();
    void PostInit(DateTime now);
    Task<> RunClock();
    void NotifyTick();
    void CheckNewDay();
    void SaveData();
    void SaveLastQuit();
    void TrustLatest(DateTime now);

    Saved<PersistentData> _data;
    std::vector<std::unique_ptr<BaseGetDateTime>> _sources;
    size_t _indexActive = 0;
    DateTime _realCurrentDateTime;
    DateTime _savedDateTime;  // of the last tick
    std::optional<Duration> _uptimeAtPause;
    double _secondsFromFirstStart = 0;  // a float would stop counting frames after a few days
    double _secondsOffline = 0;
    double _timeInLastPause = 0;
    bool _isTimeValidate = false;
};

}  // namespace cr
