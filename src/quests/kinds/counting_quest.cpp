/*
 * Describes the Counter field that the derived counting records inherit.
 */
#include "quests/kinds/counting_quest.h"

namespace cr {

DESCRIBE(CountingQuestData) {
    FIELD(Counter);
}

}  // namespace cr
