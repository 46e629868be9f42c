#pragma once

#include "app/utilities/comparison_result.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class ILocationManager;

// The current location's index compares with the target as the flags say.
class LocationIndexCondition : public Object, public ICondition {
    REFLECTED(LocationIndexCondition, Object)

public:
    ComparisonResult TargetComparisonResult = ComparisonResult::None;
    int TargetIndex = 0;

    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<ILocationManager> _locationManager;
};

}  // namespace cr
