#pragma once

#include "engine/navigation/nav_grid.h"
#include "engine/scene/component.h"

namespace cr {

// A flat rectangle that can be walked on. The mesh is baked from those that are active when a scene has loaded.
class NavSurface : public Component {
    REFLECTED(NavSurface, Component)

public:
    NavPatch Patch() const;

    void Validate() const override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Vec3 _center{0};
    Vec2 _size{1};
    // A walker goes this many metres round on the cheapest ground to save one metre here.
    float _cost = 1;
};

// A box that nobody walks through. The mesh is baked again when one is switched on or off, so that the walls of a
// building that goes up keep people out from then on.
class NavBlocker : public Component {
    REFLECTED(NavBlocker, Component)

public:
    NavPatch Patch() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 _center{0};
    Vec3 _size{1};
};

}  // namespace cr
