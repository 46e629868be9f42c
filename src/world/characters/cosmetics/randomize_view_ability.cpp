/*
 * Hides every view before showing the drawn one, so the previous look goes away.
 */
#include "world/characters/cosmetics/randomize_view_ability.h"

namespace cr {

DESCRIBE(RandomizeViewAbility) {
    FIELD(_views);
}

void RandomizeViewAbility::OnActivated() {
    if (_views.empty()) {
        return;
    }
    for (SceneObject* view : _views) {
        if (view) {
            view->SetActive(false);
        }
    }
    // An empty handle may be drawn; then none is shown.
    if (SceneObject* shown = GameRandom().Pick(_views)) {
        shown->SetActive(true);
    }
}

}  // namespace cr
