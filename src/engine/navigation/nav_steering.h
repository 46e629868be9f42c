#pragma once

namespace cr {

// How carefully an agent looks for a way round others. With `None` it walks through them.
enum class AvoidanceQuality { None, Low, Medium, Good, High };

// How one member of the crowd walks.
struct NavSteering {
    float Radius = 0.3f;
    float Speed = 2;
    float Acceleration = 16;
    // It halts inside this distance of its destination.
    float StoppingDistance = 0.1f;
    // From 0 to 99. Of two that meet, the higher number steps further aside.
    int AvoidancePriority = 50;
    AvoidanceQuality Avoidance = AvoidanceQuality::Medium;
};

}  // namespace cr
