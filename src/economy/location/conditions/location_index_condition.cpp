/*
 * Compares the current location's index with a target and relays the location manager's index
 * change to whoever watches the condition.
 */
#include "economy/location/conditions/location_index_condition.h"

#include "economy/location/i_location_manager.h"

namespace cr {

DESCRIBE(LocationIndexCondition) {
    FIELD(TargetComparisonResult);
    FIELD(TargetIndex);
}

bool LocationIndexCondition::IsValid(const ConditionArguments&) const {
    // The difference is negative before the target: index 2 with target 3 gives -1.
    return ComparisonExtensions::ResultIs(_locationManager->CurrentLocationIndex() - TargetIndex,
                                          TargetComparisonResult);
}

void LocationIndexCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _locationManager->OnLocationIndexChanged.AddListener(this, callback).AddTo(group);
}

}  // namespace cr
