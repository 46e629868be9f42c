#pragma once

namespace cr {

// A world object that reacts to a tap on its collider.
class ITapListener {
public:
    virtual ~ITapListener() = default;
    virtual void OnTap() = 0;
    // A listener that moves, such as an event's car, takes a tap before the others along the ray: a building whose
    // box reaches over the street must not catch the taps on a car that drives past it.
    virtual bool TakesTapsFirst() const { return false; }
};

}  // namespace cr
