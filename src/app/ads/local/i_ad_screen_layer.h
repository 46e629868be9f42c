#pragma once

namespace cr {

class RectTransform;

// Where the ad service puts its screens: above all the rest of the game's UI. The UI implements it.
class IAdScreenLayer {
public:
    virtual ~IAdScreenLayer() = default;

    // Null while there is no UI to show on, as during the start.
    virtual RectTransform* AdScreenLayer() const = 0;
};

}  // namespace cr
