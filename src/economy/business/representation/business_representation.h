#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

// What one business level adds to a look of the building.
struct BusinessRepresentationLevel {
    RECORD(BusinessRepresentationLevel)

    std::vector<Handle<SceneObject>> ObjectsToActivate;
    std::vector<Handle<SceneObject>> ObjectsToDeactivate;
};

// One look of a building (the empty plot, the scaffold, the finished building) with its patches by level. Patches add
// up: level 3 applies patches 0 to 3 in turn, and deactivating undoes them in reverse.
class BusinessRepresentation : public Component {
    REFLECTED(BusinessRepresentation, Component)

public:
    std::vector<BusinessRepresentationLevel> Levels;

    void Activate(int level);
    void Deactivate();

private:
    int _currentPatch = -1;
};

}  // namespace cr
