/*
 * Works out afresh each late frame whether the world's overlays may show, from the world camera
 * and the layers in _hiddenUnder, and applies it to one canvas group.
 */
#include "ui/overlays/world_overlays_visibility.h"

#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "ui/overlays/i_world_camera.h"

namespace cr {

DESCRIBE(WorldOverlaysVisibility) {
    FIELD(_group);
    FIELD(_hiddenUnder);
}

void WorldOverlaysVisibility::OnLateFrame() {
    const IWorldCamera* world = _unitManager->Get<IWorldCamera>();
    const Camera* camera = world ? world->WorldCamera() : nullptr;
    // Without a world camera yet there is nothing to hide from.
    bool isDrawn = !camera || camera->IsEnabled();
    for (const Handle<SceneObject>& layer : _hiddenUnder) {
        for (const SceneObject* child : layer ? layer->Children() : std::vector<SceneObject*>{}) {
            // One active child is enough to hide them; a child already being destroyed no longer
            // counts.
            isDrawn = isDrawn && !(child->IsActiveSelf() && !child->IsBeingDestroyed());
        }
    }
    _group->SetAlpha(isDrawn ? 1 : 0);
    _group->BlocksRaycasts = isDrawn;
}

}  // namespace cr
