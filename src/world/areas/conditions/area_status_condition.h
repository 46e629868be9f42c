#pragma once

#include "app/utilities/comparison_result.h"
#include "quests/conditions/i_condition.h"
#include "world/areas/area_status.h"

namespace cr {

class Area;
class AreaConfig;
class IUnitManager;

// An area's status compares with the target as the flags say. The area is the live one of the config at injection;
// without one the rule never holds.
class AreaStatusCondition : public Object, public ICondition {
    REFLECTED(AreaStatusCondition, Object)

public:
    const cr::AreaConfig* AreaConfig = nullptr;
    ComparisonResult TargetComparisonResult = ComparisonResult::None;
    AreaStatus TargetStatus = AreaStatus::Defeated;

    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    Injected<IUnitManager> _unitManager;
    Handle<Area> _area;
};

}  // namespace cr
