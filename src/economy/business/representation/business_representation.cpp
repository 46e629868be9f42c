/*
 * Switches a building's look on and off together with the scene objects that its level patches
 * affect. Activate records the level it was given, and Deactivate uses that record to know which
 * patches to undo.
 */
#include "economy/business/representation/business_representation.h"

#include <algorithm>

#include "app/utilities/scene_object_extensions.h"

namespace cr {

DESCRIBE(BusinessRepresentationLevel) {
    FIELD(ObjectsToActivate);
    FIELD(ObjectsToDeactivate);
}

DESCRIBE(BusinessRepresentation) {
    FIELD(Levels);
}

void BusinessRepresentation::Activate(int level) {
    SceneObjectExtensions::TrySetActive(GetObject(), true);
    _currentPatch = level;
    // With three patches, level 5 applies 0 to 2; with none, last is -1 and the loop does not run.
    const int last = std::min(level, static_cast<int>(Levels.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        for (const Handle<SceneObject>& object : Levels[i].ObjectsToActivate) {
            SceneObjectExtensions::TrySetActive(*object, true);
        }
        for (const Handle<SceneObject>& object : Levels[i].ObjectsToDeactivate) {
            SceneObjectExtensions::TrySetActive(*object, false);
        }
    }
}

void BusinessRepresentation::Deactivate() {
    SceneObjectExtensions::TrySetActive(GetObject(), false);
    // Reverse order matters when patches share an object: if patch 0 activates it and patch 2
    // deactivates it, undoing 2 and then 0 leaves it inactive.
    for (int i = std::min(_currentPatch, static_cast<int>(Levels.size()) - 1); i >= 0; --i) {
        for (const Handle<SceneObject>& object : Levels[i].ObjectsToActivate) {
            SceneObjectExtensions::TrySetActive(*object, false);
        }
        for (const Handle<SceneObject>& object : Levels[i].ObjectsToDeactivate) {
            SceneObjectExtensions::TrySetActive(*object, true);
        }
    }
}

}  // namespace cr
