#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/online_config_base.h"
#include "engine/types/reflection.h"

namespace cr {

class ICondition;
class IReward;

// The gift of one day: a reward per row of the day.
struct DailyGiftsDay {
    RECORD(DailyGiftsDay)

    std::vector<std::shared_ptr<IReward>> Rewards;
};

// One calendar, a day after another; in a sheet each day starts at a "Day" cell.
struct DailyGiftsData {
    RECORD(DailyGiftsData)

    std::vector<DailyGiftsDay> Days;
};

// One run of the daily gifts' sheet rows, cut at the "Type" column: a calendar and its name.
struct DailyGiftsSubTable {
    RECORD(DailyGiftsSubTable)

    std::string Type;
    DailyGiftsData Data;
};

// The login calendars: the first runs once, then the second over and over, once the rule opens them.
//
// Fed from a sheet, the rows are cut into calendars at the "Type" column, and each calendar is the run of rows
// that starts at its name there: "Type/Base" and "Type/Extra". Without a sheet, content gives "Base" and "Extra".
class DailyGiftsConfig : public OnlineConfigBase {
    REFLECTED(DailyGiftsConfig, OnlineConfigBase)

public:
    static constexpr int DaysInWeek = 7;
    static constexpr const char* BaseSubTable = "Type/Base";
    static constexpr const char* ExtraSubTable = "Type/Extra";

    std::shared_ptr<ICondition> ActivateCondition;

    // Content names them "Base" and "Extra".
    const DailyGiftsData& BaseCalendar() const { return _base; }
    const DailyGiftsData& ExtraCalendar() const { return _extra; }

    void CompleteLoad() override;
    void Validate() const override;

private:
    DailyGiftsData _base;
    DailyGiftsData _extra;
    std::vector<DailyGiftsSubTable> _subTables;  // from the sheet only
};

}  // namespace cr
