#pragma once

namespace cr {

// A world object that reacts to a tap on its collider.
class ITapListener {
public:
    virtual ~ITapListener() = default;
    virtual void OnTap() = 0;
};

}  // namespace cr
