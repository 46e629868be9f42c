/*
 * Registers the fields of a squad and of a mission's progress with reflection; the progress record
 * carries its squad nested inside it.
 */
#include "meta/scouting/scouting_squad_data.h"

#include "meta/scouting/i_scouting_missions_manager.h"

namespace cr {

DESCRIBE(ScoutingSquadData) {
    FIELD(Heroes);
    FIELD(Transport);
    FIELD(Booster);
}

DESCRIBE(MissionProgressData) {
    FIELD(MissionId);
    FIELD(IsCompleted);
    FIELD(IsWin);
    FIELD(IsOverReward);
    FIELD(Chance);
    FIELD(FinishTime);
    FIELD(SquadData);
}

}  // namespace cr
