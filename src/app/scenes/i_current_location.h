#pragma once

namespace cr {

class SceneConfig;

// What the application's services need to know of the location being played. Features use ILocationManager.
class ICurrentLocation {
public:
    virtual ~ICurrentLocation() = default;

    // True from a move to the next location on, and in a run that resumes a move which was cut short.
    virtual bool IsNewLocation() const = 0;
    virtual const SceneConfig& GetCurrentSceneConfig() const = 0;
};

}  // namespace cr
