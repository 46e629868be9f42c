#pragma once

namespace cr {

class Camera;

// The camera that draws the world, for the overlays that stand over what it shows. The city's camera provides it once
// it can place its view.
class IWorldCamera {
public:
    virtual ~IWorldCamera() = default;

    virtual Camera* WorldCamera() const = 0;
};

}  // namespace cr
