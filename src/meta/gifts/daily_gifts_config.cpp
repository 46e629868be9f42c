#include "meta/gifts/daily_gifts_config.h"

#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(DailyGiftsDay) {
    FIELD(Rewards);
}

DESCRIBE(DailyGiftsData) {
    FIELD(Days);
}

DESCRIBE(DailyGiftsConfig) {
    FIELD(_base).Required();
    FIELD(_extra).Required();
    FIELD(ActivateCondition);
}

void DailyGiftsConfig::Validate() const {
    Require(!_base.Days.empty() && !_extra.Days.empty(), "Both calendars need days");
    // The window shows the repeating calendar on one week, without tabs for more.
    Require(_extra.Days.size() <= DaysInWeek, "The repeating calendar has seven days at most");
}

}  // namespace cr
