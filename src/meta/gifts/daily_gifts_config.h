#pragma once

#include <memory>
#include <vector>

#include "app/configs/config_base.h"
#include "engine/types/reflection.h"

namespace cr {

class ICondition;
class IReward;

// The gift of one day.
struct DailyGiftsDay {
    RECORD(DailyGiftsDay)

    std::vector<std::shared_ptr<IReward>> Rewards;
};

// One calendar, a day after another.
struct DailyGiftsData {
    RECORD(DailyGiftsData)

    std::vector<DailyGiftsDay> Days;
};

// The login calendars: the first runs once, then the second over and over, once the rule opens them.
class DailyGiftsConfig : public ConfigBase {
    REFLECTED(DailyGiftsConfig, ConfigBase)

public:
    static constexpr int DaysInWeek = 7;

    std::shared_ptr<ICondition> ActivateCondition;

    // Content names them "Base" and "Extra".
    const DailyGiftsData& BaseCalendar() const { return _base; }
    const DailyGiftsData& ExtraCalendar() const { return _extra; }

    void Validate() const override;

private:
    DailyGiftsData _base;
    DailyGiftsData _extra;
};

}  // namespace cr
