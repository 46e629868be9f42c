/*
 * Describes seven marker conditions to the reflection system; the bodies are empty because these
 * classes describe no fields of their own.
 */
#include "quests/conditions/event_marker_conditions.h"

namespace cr {

DESCRIBE(HasCollectableActivatedMarkerCondition) {}
DESCRIBE(HasCollectableCollectedMarkerCondition) {}
DESCRIBE(HasCollectableInProgressMarkerCondition) {}
DESCRIBE(HasGangAttackActivatedMarkerCondition) {}
DESCRIBE(HasGraffitiActivatedMarkerCondition) {}
DESCRIBE(HasGraffitiPaintedMarkerCondition) {}
DESCRIBE(HasPoliceActivatedMarkerCondition) {}

}  // namespace cr
