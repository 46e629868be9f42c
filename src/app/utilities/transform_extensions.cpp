/*
 * Resets and places transforms, and shows or feeds canvas elements, by changing the objects passed
 * in. The functions on Transform that need a canvas look up its RectTransform first; one ignores
 * its absence and the other throws. The size setters read the current size and write it back with
 * one component changed, since the rectangle takes its size as a pair.
 */
#include "app/utilities/transform_extensions.h"

#include <typeinfo>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"

namespace cr {

void TransformExtensions::ResetLocal(Transform& transform) {
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat());
}

void TransformExtensions::ResetWorld(Transform& transform) {
    transform.SetPosition(Vec3(0));
    transform.SetRotation(Quat());
}

void TransformExtensions::SetAnchoredPosition(Transform& transform, float x, float y) {
    if (auto* rect = transform.GetComponent<RectTransform>()) {
        const Vec2 current = rect->AnchoredPosition();
        // Each coordinate is chosen on its own: with (10, 20) current, NaN and 5 give (10, 5).
        rect->SetAnchoredPosition({std::isnan(x) ? current.x : x, std::isnan(y) ? current.y : y});
    }
}

Rect TransformExtensions::GetRect(Transform& transform) {
    const auto* rect = transform.GetComponent<RectTransform>();
    if (!rect) {
        throw std::bad_cast();
    }
    return rect->LocalRect();
}

Vec2 RectTransformExtensions::GetScreenPosition(const RectTransform& rectTransform, const Camera& camera) {
    return Vec2(camera.WorldToScreenPoint(rectTransform.GetTransform().Position()));
}

void RectTransformExtensions::SetSizeDeltaX(RectTransform& rectTransform, float x) {
    rectTransform.SetSizeDelta({x, rectTransform.SizeDelta().y});
}

void RectTransformExtensions::SetSizeDeltaY(RectTransform& rectTransform, float y) {
    rectTransform.SetSizeDelta({rectTransform.SizeDelta().x, y});
}

void UIExtensions::SetActive(CanvasGroup& group, bool active) {
    // Alpha alone would leave an unseen group that can still take input, so the two flags change
    // with it.
    group.SetAlpha(active ? 1 : 0);
    group.Interactable = active;
    group.BlocksRaycasts = active;
}

std::shared_ptr<RenderTexture> UIExtensions::SetupRenderTexture(RawImage& image, Camera& camera) {
    const Vec2 size = RectTransform::Of(image.GetObject()).SizeDelta();
    // Rounding up keeps a fractional size covered: 100.2 by 50 becomes a texture of 101 by 50.
    auto texture = std::make_shared<RenderTexture>(CeilToInt(size.x), CeilToInt(size.y));
    camera.TargetTexture = texture;
    image.SetTexture(texture);
    return texture;
}

}  // namespace cr
