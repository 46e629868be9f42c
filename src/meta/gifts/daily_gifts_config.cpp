/*
 * Fills the two gift calendars from the sheet, when there is one, and checks that they can be
 * shown. CompleteLoad copies the named runs of rows into the calendars that the accessors return.
 */
#include "meta/gifts/daily_gifts_config.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/reward_converter.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(DailyGiftsDay) {
    FIELD(Rewards).Column("").Converter<RewardConverter>();
}

DESCRIBE(DailyGiftsData) {
    FIELD(Days).Column("").Delimiter("Day");
}

DESCRIBE(DailyGiftsSubTable) {
    FIELD(Type).Column("Type");
    FIELD(Data).Column("");
}

DESCRIBE(DailyGiftsConfig) {
    FIELD(_base);
    FIELD(_extra);
    FIELD(_subTables).Column("").Delimiter("Type");
    FIELD(ActivateCondition);
}

void DailyGiftsConfig::CompleteLoad() {
    // With no sheet rows, the calendars given by content stay as they are.
    if (_subTables.empty()) {
        return;
    }
    const auto take = [this](const char* name, DailyGiftsData& calendar) {
        for (const DailyGiftsSubTable& subTable : _subTables) {
            // The cell holds the bare name: "Base" becomes "Type/Base" and matches. The first
            // match wins.
            if ("Type/" + subTable.Type == name) {
                calendar = subTable.Data;
                return;
            }
        }
        Log::Error(Format("The daily gifts' sheet has no calendar {0}", name));
    };
    take(BaseSubTable, _base);
    take(ExtraSubTable, _extra);
    // Emptied after the copy, so a second call would return early and keep the calendars.
    _subTables.clear();
}

void DailyGiftsConfig::Validate() const {
    Require(!_base.Days.empty() && !_extra.Days.empty(), "Both calendars need days");
    // The window shows the repeating calendar on one week, without tabs for more.
    Require(_extra.Days.size() <= DaysInWeek, "The repeating calendar has seven days at most");
}

}  // namespace cr
