/*
 * Switches two object lists to opposite states; the second list is applied last, so it decides for
 * an object in both.
 */
#include "world/game_unit/toggle_objects_ability.h"

namespace cr {

DESCRIBE(ToggleObjectsAbility) {
    FIELD(_activeStateObjects);
    FIELD(_inactiveStateObjects);
}

void ToggleObjectsAbility::Show(bool activeState) {
    for (const Handle<SceneObject>& object : _activeStateObjects) {
        object->SetActive(activeState);
    }
    for (const Handle<SceneObject>& object : _inactiveStateObjects) {
        object->SetActive(!activeState);
    }
}

}  // namespace cr
