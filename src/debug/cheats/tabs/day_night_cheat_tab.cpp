/*
 * Adds two buttons that switch the location to day or to night through its ability. The location
 * and the ability are looked up at each press, so a press does nothing while there is no location
 * or it lacks the ability.
 */
#include "debug/cheats/cheat_tab.h"
#include "economy/location/location_unit.h"
#include "economy/location/world/location_day_night_ability.h"
#include "framework/filters/unit_manager.h"

namespace cr {

class DayNightCheatTab : public CheatTab {
    REFLECTED(DayNightCheatTab, CheatTab)

public:
    std::string Name() const override { return "ChangeDayNight"; }

    void Initialize() override {
        AddButton("Active day", [this] { Change(true); });
        AddButton("Active night", [this] { Change(false); });
    }

private:
    void Change(bool isDay) const {
        const auto* location = _unitManager->GetUnit<LocationUnit>();
        if (auto* dayNight = location ? location->GetAbility<LocationDayNightAbility>() : nullptr) {
            dayNight->CheatChangeDayNight(isDay);
        }
    }

    Injected<IUnitManager> _unitManager;
};

DESCRIBE(DayNightCheatTab) {}

}  // namespace cr
