/*
 * Converts between pixels and the world through a view box that View builds afresh on each call,
 * and keeps the renderer's list of enabled cameras. The view is orthographic, so the rays of all
 * pixels are parallel and differ only in their origin.
 */
#include "engine/render/camera.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/photo_stage.h"
#include "engine/render/render_texture.h"
#include "engine/render/world_renderer.h"

namespace cr {

DESCRIBE(Camera) {
    FIELD(OrthographicSize);
    FIELD(Near);
    FIELD(Far);
    FIELD(Background);
}

Camera* Camera::Main() {
    const auto& cameras = System<WorldRenderer>()._cameras;
    // Enabling appends to the list, so the search runs from the back. Switching a camera off and
    // on makes it the latest.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Handle<Camera>& camera) {
        return !camera->TargetTexture && !camera->GetComponentInParent<PhotoStage>();
    });
    return found == cameras.rend() ? nullptr : found->Get();
}

Vec2 Camera::PixelSize() const {
    return TargetTexture ? Vec2(TargetTexture->Size()) : Engine::Current().Screen().Size();
}

ViewBox Camera::View() const {
    const Transform& transform = GetTransform();
    const Vec2 pixels = PixelSize();
    // A stage inside a window is scaled with the canvas, and its view must follow.
    const float scale = glm::length(Vec3(transform.LocalToWorld()[0]));
    ViewBox view = ViewBox::Facing(transform.Rotation());
    view.Position = transform.Position();
    // The width follows from the height: 1920 by 1080 pixels at size 5 and scale 1 give about 8.89
    // by 5.
    view.HalfSize = Vec2(pixels.x / pixels.y, 1) * OrthographicSize * scale;
    view.Near = Near * scale;
    view.Far = Far * scale;
    return view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {ScreenToWorldPoint({point, Near}), GetTransform().Forward()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const ViewBox view = View();
    // Maps pixels to -1 at one edge and 1 at the other: 1440 of 1920 gives 0.5, halfway from the
    // middle to the right edge.
    const Vec2 offset = (Vec2(point) / PixelSize() * 2.0f - 1.0f) * view.HalfSize;
    return view.Position + view.Right * offset.x + view.Up * offset.y + view.Forward * point.z;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const ViewBox view = View();
    const Vec3 local = view.ToLocal(point);
    // Nothing is clamped: a point out of view falls outside 0 to 1, and one behind the camera has
    // a negative z.
    return {Vec2(local) / view.HalfSize * 0.5f + 0.5f, local.z};
}

void Camera::OnEnabled() {
    System<WorldRenderer>()._cameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(System<WorldRenderer>()._cameras, Handle(this));
}

}  // namespace cr
