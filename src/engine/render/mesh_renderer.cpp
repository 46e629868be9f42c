/*
 * Turns the model at an object into one entry of a draw list, with its placement, the tint of each
 * slot and, while one is active, its outline.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/model_outline.h"

namespace cr {

DESCRIBE(MeshRenderer) {
    FIELD(Model);
    FIELD(CastsShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = Model ? Bounds::FromMinMax(Model.GetMesh().Min, Model.GetMesh().Max) : Bounds();
    return local.Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!Model) {
        return;
    }
    // The entry only points at the model's mesh, so the mesh must outlive the list.
    MeshDraw& draw = list.Meshes.emplace_back(MeshDraw{.Geometry = &Model.GetMesh(),
                                                       .Source = this,
                                                       .LocalToWorld = GetTransform().LocalToWorld(),
                                                       .CastsShadows = CastsShadows});
    for (int slot = 0; slot < draw.Geometry->SlotCount; ++slot) {
        draw.Slots[slot] = TintOf(slot);
    }
    // Looked up at every submit, so an outline that was switched off or recoloured shows so at the
    // next one.
    if (_outline && _outline->IsActiveAndEnabled()) {
        draw.OutlineColor = _outline->OutlineColor.ToVec4();
        draw.OutlineWidth = _outline->Width;
    }
}

}  // namespace cr
