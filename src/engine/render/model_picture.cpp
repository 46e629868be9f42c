/*
 * Photographs a model, a template or both into a bitmap. Render first fixes the direction of the
 * view, then fills a draw list, measures what it holds along the view's axes, and only then places
 * and sizes the view to fit before painting.
 */
#include "engine/render/model_picture.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/world_renderer.h"

namespace cr {
namespace {

constexpr float PictureMargin = 1.04f;

// The box round the meshes, along the axes of the view.
Bounds SeenBounds(const DrawList& list) {
    std::optional<Bounds> bounds;
    for (const MeshDraw& draw : list.Meshes) {
        for (const MeshFace& face : draw.Geometry->Faces) {
            // A halo does not count as part of the subject, so it may be cut off at the edge of
            // the picture.
            if (face.Look.IsHalo) {
                continue;
            }
            for (const MeshCorner& corner : draw.Geometry->CornersOf(face)) {
                const Vec3 point = list.View.ToLocal(draw.LocalToWorld * Vec4(corner.Position, 1));
                bounds = bounds.value_or(Bounds{point});
                bounds->Encapsulate(point);
            }
        }
    }
    // With nothing to see, a box of size one keeps the view from having no size.
    return bounds.value_or(Bounds{.Size = Vec3(1)});
}

}  // namespace

DESCRIBE(ModelPicture) {
    FIELD(Model);
    FIELD(Template).Optional();
    FIELD(Yaw);
    FIELD(Pitch);
    FIELD(Focus);
    FIELD(Zoom);
}

Bitmap ModelPicture::Render(glm::ivec2 size) const {
    DrawList list{.View = ViewBox::Facing(Euler(Pitch, Yaw, 0))};
    list.Sun = Sunlight::Studio(list.View);
    if (Model) {
        list.Meshes.push_back({.Geometry = &Model.GetMesh()});
    }
    if (Template) {
        for (const MeshRenderer* renderer : Template->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled()) {
                renderer->Submit(list);
            }
        }
    }

    ViewBox& view = list.View;
    const Bounds seen = SeenBounds(list);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Vec2 middle = Focus ? view.ToLocal(*Focus) : seen.Center;
    // The view moves only along its right and up axes, so the depths in `seen` still hold for Near
    // and Far below.
    view.Position = view.Right * middle.x + view.Up * middle.y;
    // Half the height shown. A subject with extents 2 by 1 in a square picture needs max(1, 2 / 1)
    // * 1.04 = 2.08; in one twice as wide as high, 1.04. A given Zoom is used as it is, without
    // the margin.
    view.HalfSize =
        Vec2(aspect, 1) * Zoom.value_or(std::max(seen.Extents().y, seen.Extents().x / aspect) * PictureMargin);
    view.Near = seen.Min().z - 1;
    view.Far = seen.Max().z + 1;

    RenderTexture texture(size.x, size.y);
    return System<WorldRenderer>().Paint(list, texture).Read();
}

}  // namespace cr
