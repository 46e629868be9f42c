#include "economy/location/conditions/location_index_condition.h"

#include "economy/location/i_location_manager.h"

namespace cr {

DESCRIBE(LocationIndexCondition) {
    FIELD(TargetComparisonResult);
    FIELD(TargetIndex);
}

bool LocationIndexCondition::IsValid(const ConditionArguments&) const {
    return HasFlag(TargetComparisonResult, ToComparisonResult(_locationManager->CurrentLocationIndex() <=> TargetIndex));
}

void LocationIndexCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _locationManager->OnLocationIndexChanged.AddListener(this, callback).AddTo(group);
}

}  // namespace cr
