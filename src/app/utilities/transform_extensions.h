#pragma once

#include <memory>

#include "engine/core/math.h"

namespace cr {

class Camera;
class CanvasGroup;
class RawImage;
class RectTransform;
class RenderTexture;
class Transform;

struct TransformExtensions {
    // Scale one, then position zero, then no rotation.
    static void ResetLocal(Transform& transform);
    // Position zero and no rotation in the world; the scale stays.
    static void ResetWorld(Transform& transform);
    // On a canvas only; elsewhere nothing happens. A NaN coordinate keeps the current one.
    static void SetAnchoredPosition(Transform& transform, float x, float y);
    // Throws std::bad_cast off a canvas.
    static Rect GetRect(Transform& transform);
};

struct RectTransformExtensions {
    // Where the camera shows the rectangle's position.
    static Vec2 GetScreenPosition(const RectTransform& rectTransform, const Camera& camera);
    static void SetSizeDeltaX(RectTransform& rectTransform, float x);
    static void SetSizeDeltaY(RectTransform& rectTransform, float y);
};

struct UIExtensions {
    // Shown and operable, or invisible and letting pointers through.
    static void SetActive(CanvasGroup& group, bool active);
    // Has the camera draw into a new picture of the image's size, which the image shows.
    static std::shared_ptr<RenderTexture> SetupRenderTexture(RawImage& image, Camera& camera);
};

}  // namespace cr
