#pragma once

#include <memory>
#include <vector>

namespace cr {

class TransportItem;

// The order in which lists show cars: higher grades first, then higher numbers, the cars of one config and grade
// together, and each such group by level, highest first; ties keep the order given.
struct CarOrder {
    using Cars = std::vector<std::shared_ptr<TransportItem>>;

    // The groups of one config and one grade, in display order.
    static std::vector<Cars> Groups(Cars cars);
    static Cars Flatten(const std::vector<Cars>& groups);
};

}  // namespace cr
