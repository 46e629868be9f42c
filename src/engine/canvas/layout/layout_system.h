#pragma once

#include <vector>

#include "engine/canvas/layout/layout_source.h"
#include "engine/frame/engine.h"

namespace cr {

// What the object's components ask for, with every value filled in.
LayoutSize MeasureContent(const SceneObject& object, Axis axis);

// Rebuilds the layouts that have changed: at the end of each frame, or sooner for code that needs the sizes.
class LayoutSystem : public EngineSystem {
public:
    // Something about this object changed that its own layout, or the one that it is part of, depends on.
    void MarkDirty(SceneObject& object);
    // Costs nothing when nothing has changed.
    void Rebuild();

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Handle<SceneObject>> _dirtyRoots;
    Handle<SceneObject> _rootInHand;
};

inline void RebuildLayouts() {
    System<LayoutSystem>().Rebuild();
}

}  // namespace cr
