/*
 * Registers the fields common to all quest records, which derived records extend with their
 * counters.
 */
#include "quests/model/quest_persistent_data.h"

namespace cr {

DESCRIBE(QuestPersistentData) {
    FIELD(IsConditionsMet);
    FIELD(IsRewardReceived);
    FIELD(Time);
}

}  // namespace cr
