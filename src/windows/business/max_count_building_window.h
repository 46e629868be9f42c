#pragma once

#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class Business;

// Shown when a construction cannot start because the construction queue is full: the businesses under
// construction, each with its timer and a way to skip it, so that a place comes free.
class MaxCountBuildingWindow : public PayloadWindow<MaxCountBuildingWindow> {
    REFLECTED(MaxCountBuildingWindow, PayloadWindow<MaxCountBuildingWindow>)

public:
    struct Payload {
        std::vector<Handle<cr::Business>> Business;
    };

    void Initialize(const Payload& payload);

private:
    std::vector<Handle<cr::Business>> _businesses;
};

}  // namespace cr
