#pragma once

namespace cr {

// Implemented by the service that knows how long the player has spent on the current location.
class ILevelTimeSource {
public:
    virtual ~ILevelTimeSource() = default;

    // In seconds.
    virtual float LevelTime() const = 0;
};

}  // namespace cr
