#include "world/characters/interactables/tasks/wait_task.h"

#include <cmath>

#include "economy/business/business.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

DESCRIBE(WaitTask) {
    FIELD(_timeParameterConfig).Required();
}

void WaitTask::OnTaskStarted() {
    if (!_parameter) {
        const auto* link = GetAbility<InteractableBusinessAbility>();
        const Business* business = link ? link->Business() : nullptr;
        const auto* container = business ? business->GetAbility<ParameterContainerAbility>() : nullptr;
        _parameter = container ? container->TryGetParameter(_timeParameterConfig) : nullptr;
    }
    _elapsed = 0;
    EnableUpdates();
}

// Without its parameter, or with one that has no value, the wait says so once and never ends: ending it would let a
// looping task around it run its actions in every frame.
void WaitTask::OnUpdate() {
    const auto seconds = _parameter ? static_cast<float>(_parameter->Value()) : NAN;
    if (std::isnan(seconds)) {
        DisableUpdates();
        Log::Error("The wait " + GetObject().Path() + " has no time to wait");
        return;
    }
    _elapsed += DeltaTime();
    UpdateTask(seconds == 0 ? 0 : std::clamp(_elapsed / seconds, 0.0f, 1.0f));
    if (seconds <= _elapsed) {
        DisableUpdates();
        CompleteTask();
    }
}

}  // namespace cr
