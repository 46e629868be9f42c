#pragma once

#include <string>
#include <vector>

#include "app/configs/unique_identifier.h"
#include "framework/filters/unit_filter.h"
#include "framework/units/ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

// The identity by which saves and quests name an event spot. Identifiers are unique over all locations.
class IdentificateAbility : public Ability<GameUnit> {
    REFLECTED(IdentificateAbility, Ability<GameUnit>)

public:
    UniqueIdentifier Identifier;

    operator const std::string&() const { return Identifier.Value; }
};

// The states of event spots. Each is an empty ability whose presence is the state; code adds and removes them with
// the unit's AddAbility and RemoveAbility, and activators that ask for them (events/while_marked) switch the spot's
// other abilities with them.
#define CR_EVENT_MARKER(Marker)               \
    class Marker : public Ability<GameUnit> { \
        REFLECTED(Marker, Ability<GameUnit>)  \
    }

CR_EVENT_MARKER(GangAttackActivatedMarker);
CR_EVENT_MARKER(GangAttackCompleteMarker);
CR_EVENT_MARKER(PoliceActivatedMarker);
CR_EVENT_MARKER(PoliceCompleteMarker);
CR_EVENT_MARKER(GraffitiActivatedMarker);
CR_EVENT_MARKER(GraffitiPaintedMarker);
CR_EVENT_MARKER(CollectableActivatedMarker);
CR_EVENT_MARKER(CollectableInProgressMarker);
CR_EVENT_MARKER(CollectableCollectedMarker);
// The spot that the first event of its kind uses, set in the scene.
CR_EVENT_MARKER(TutorialMarker);

#undef CR_EVENT_MARKER

// The spot to point the player at among these: the tutorial's spot first, then the one remembered, then any. What
// is remembered becomes the identifier of the spot chosen. Null when there is none.
GameUnit* ChooseEventSpot(const UnitFilter<GameUnit>& spots, std::string& remembered);

}  // namespace cr
