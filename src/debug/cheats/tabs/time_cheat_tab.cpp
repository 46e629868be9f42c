/*
 * Shows several readings of the game's clock and moves it by a chosen amount. The seconds gather
 * in one entry, typed or built up by buttons, and the clock stays put until "Rewind" adds them to
 * the manager's shift. The readings that move with time are redrawn on the manager's second tick.
 */
#include "app/clock/base_get_date_time.h"
#include "app/clock/i_time_manager.h"
#include "debug/cheats/cheat_tab.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

// The game's clock: what it reads, and a jump by the seconds entered in "Time".
class TimeCheatTab : public CheatTab {
    REFLECTED(TimeCheatTab, CheatTab)

public:
    std::string Name() const override { return "Time"; }

    void Initialize() override {
        _typeProperty = AddOption<std::string>("Type", [this] { return _timeManager->DateTimeType().Name; });
        _realProperty = AddOption<std::string>("Real", [] { return Engine::Current().GetHost().UtcNow().ToString(); });
        _unshiftedProperty =
            AddOption<std::string>("Unshifted", [this] { return _timeManager->UnshiftedDateTime().ToString(); });
        _currentProperty =
            AddOption<std::string>("Current", [this] { return _timeManager->CurrentDateTime().ToString(); });
        _timeProperty =
            AddOption<float>("Time", [this] { return _timeValue; }, [this](float seconds) { _timeValue = seconds; });
        AddButton("Clear", [this] { _timeProperty->SetValue(0.0f); });
        // Each press adds to the entry: "Add Day" and then "Add Hour" twice give 86400 + 7200 =
        // 93600 seconds.
        for (const auto& [label, seconds] : std::initializer_list<std::pair<const char*, float>>{
                 {"Add Minute", 60}, {"Add Hour", 3600}, {"Add Day", 86400}}) {
            AddButton(label, [this, seconds] { _timeProperty->SetValue(_timeValue + seconds); });
        }
        // Adds to the shift already in force, so two presses with 3600 entered move the clock by
        // two hours. The entry itself is not cleared.
        AddButton("Rewind",
                  [this] { _timeManager->SetShift(_timeManager->Shift() + Duration::FromSeconds(_timeValue)); });
        AddButton("Reset", [this] { _timeManager->Reset(); });
        // The option handle is captured by copy, since the loop variable is gone by the first
        // tick.
        for (const ConsoleOption& option : {_realProperty, _unshiftedProperty, _currentProperty}) {
            _timeManager->SecondTickAction.AddListener(this, [option] { option->NotifyChanged(); }).AddTo(_disposable);
        }
    }

private:
    Injected<ITimeManager> _timeManager;
    float _timeValue = 0;
    // Gathers the tick subscriptions, so they can be ended together.
    CompositeDisposable _disposable;
    ConsoleOption _typeProperty;
    ConsoleOption _realProperty;
    ConsoleOption _unshiftedProperty;
    ConsoleOption _currentProperty;
    ConsoleOption _timeProperty;
};

DESCRIBE(TimeCheatTab) {}

}  // namespace cr
