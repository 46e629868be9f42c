/*
 * Looks up the area of a config once, at injection, and then answers from that area's live status.
 * Change callbacks hang on the same status event, which fires after the new status is stored, so a
 * callback that calls IsValid gets the new answer.
 */
#include "world/areas/conditions/area_status_condition.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_status_ability.h"

namespace cr {

DESCRIBE(AreaStatusCondition) {
    FIELD(AreaConfig).Required();
    FIELD(TargetComparisonResult);
    FIELD(TargetStatus);
}

void AreaStatusCondition::OnInjected() {
    for (Area& area : _unitManager->GetUnits<Area>()) {
        if (area.AreaConfig == AreaConfig) {
            _area = area;
            return;
        }
    }
    Log::Error(
        Format("Cant find area with config {0} for AreaStatusCondition", AreaConfig ? AreaConfig->AssetName() : ""));
}

bool AreaStatusCondition::IsValid(const ConditionArguments&) const {
    const auto* status = _area ? _area->GetAbility<AreaStatusAbility>() : nullptr;
    // The enum order matters here: Normal against a Defeated target gives 1 - 2 = -1, Defeated
    // gives 0.
    return status &&
           ComparisonExtensions::ResultIs(static_cast<int>(status->CurrentStatus()) - static_cast<int>(TargetStatus),
                                          TargetComparisonResult);
}

void AreaStatusCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    if (auto* status = _area ? _area->GetAbility<AreaStatusAbility>() : nullptr) {
        // The callback is captured by copy, as the listener outlives this call.
        status->StatusChangedAction.AddListener(this, [callback](AreaStatus) { callback(); }).AddTo(group);
    }
}

}  // namespace cr
