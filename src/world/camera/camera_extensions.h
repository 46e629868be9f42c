#pragma once

#include <functional>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "world/camera/screen_point.h"

namespace cr {

class Camera;
class CameraUnit;

// What the rest of the game does with the world camera. A null camera, or one without the ability that an operation
// needs, is tolerated: the operation does nothing, or its task is finished at once.
class CameraExtensions {
public:
    // Holds the player's dragging and pinching off; a source that is gone counts as the lock ability itself.
    static void Lock(CameraUnit* camera);
    static void Lock(CameraUnit* camera, Handle<const Object> source);
    static void Unlock(CameraUnit* camera);
    static void Unlock(CameraUnit* camera, Handle<const Object> source);

    // Flies to the position at that zoom, keeping the view that it leaves for Unfocus and the flight in the bounds.
    static Task<> Focus(CameraUnit* camera, Vec3 position, float zoom);
    // Flies so that the position shows at the screen point. A zoom of -1 is the camera's own focus zoom.
    static Task<> Focus(CameraUnit* camera, Vec3 position, ScreenPoint screenPoint, float overrideZoom,
                        bool saveValues);
    // The same, at a point of the screen in pixels from its lower left corner.
    static Task<> Focus(CameraUnit* camera, Vec3 position, Vec2 shownAt, float overrideZoom, bool saveValues);
    // Flies back to the zoom (and, if the camera is set so, the position) that the last saving focus kept.
    static Task<> Unfocus(CameraUnit* camera);
    // False while a flight is under way, and for a camera that cannot fly.
    static bool CanFocus(const CameraUnit* camera);

    static Camera* GetCamera(const CameraUnit* camera);
    // The zoom that the camera shows now; NaN for a camera without a calculator.
    static float GetZoom(const CameraUnit* camera);
    // Calls the action in every frame in which the zoom has changed, until the group is disposed. A camera without
    // a calculator logs an error and answers false.
    static bool TrySubscribeZoomChanged(CameraUnit* camera, std::function<void()> action, IGroupedDisposable& group);
};

}  // namespace cr
