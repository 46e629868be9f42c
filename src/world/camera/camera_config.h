#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class CameraUnit;

// How the world camera feels. Zooms are orthographic sizes: half the visible height, in metres.
class CameraConfig : public Asset {
    REFLECTED(CameraConfig, Asset)

public:
    Handle<CameraUnit> Prefab;

    // Dragging and pinching; the attenuation multiplies the velocity in every frame after the finger has left.
    float MoveSensitivity = 1;
    float ZoomSensitivity = 0.05f;
    float Attenuation = 0.9f;
    // Seconds that a flight to a focused object takes.
    float FocusDuration = 0.5f;

    // Zoom-dependent switches (such as lifted roofs) change sides here.
    float ZoomBorder = 21;
    // A pinch goes no lower; a focus with no zoom of its own uses MinFocusZoom.
    float MinZoom = 11;
    float MinFocusZoom = 17;
    // A location starts at MaxZoom. A pinch may pull up to MaxZoomBounceBorder, and the zoom then springs back to
    // MaxZoom by MaxZoomBounceSpeed in every frame.
    float MaxZoom = 36;
    float MaxZoomBounceSpeed = 0.5f;
    float MaxZoomBounceBorder = 41;

    // Shares per second by which the camera closes on its target zoom and position.
    float ZoomInterpolationSpeed = 10;
    float DragInterpolationSpeed = 10;
    // While it follows an object: metres and zoom units per second.
    float FollowMoveSpeed = 20;
    float FollowZoomSpeed = 10;
};

}  // namespace cr
