#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable_action.h"

namespace cr {

class TransportItem;

// Merges three cars of one config and grade into one of the next grade, at the highest level of the three.
class ITransportMergeManager {
public:
    static constexpr int ITEMS_COUNT_TO_MERGE = 3;

    using Cars = std::vector<std::shared_ptr<TransportItem>>;

    virtual ~ITransportMergeManager() = default;

    // With the new car.
    DisposableAction<TransportItem&> TransportMergeAction;

    // Three owned cars of one config and one grade below the top: they leave, and the new car arrives in their
    // place. False, changing nothing, for any other choice.
    virtual bool Merge(const Cars& items, std::shared_ptr<TransportItem>& resultItem) = 0;
    // The owned cars below the top grade, in inventory order.
    virtual Cars GetTransportAvailableForMerge() const = 0;
    // Some config and grade has three of them.
    virtual bool HasTransportForMerge() const = 0;
};

}  // namespace cr
