#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class RenderTexture;
struct ViewBox;

// An orthographic eye that looks along its object's forward axis. Disabled, it draws nothing but still converts points.
class Camera : public Component {
    REFLECTED(Camera, Component)

public:
    float OrthographicSize = 5;  // half the height of the view
    float Near = 0.1f;
    float Far = 1000;
    Color Background = Color::Clear();
    // Where it draws in place of the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    // The enabled camera that draws the world on the screen (the latest, of several), or null.
    static Camera* Main();

    // Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vec2 PixelSize() const;
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    // From (0, 0) at the bottom left to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 point) const;

    ViewBox View() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace cr
