#pragma once

#include "framework/updates/updatable.h"
#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

class Parameter;
class ParameterTypeConfig;

// Waits as many seconds as a parameter of the place's business gives, reporting its progress. The parameter is read
// in every frame, so an upgrade during the wait changes what is left of it at once.
class WaitTask : public InteractTaskAbility, public IUpdatable {
    REFLECTED(WaitTask, InteractTaskAbility)

private:
    void OnTaskStarted() override;
    void OnTaskAborted() override { DisableUpdates(); }
    void OnUpdate() override;

    const ParameterTypeConfig* _timeParameterConfig = nullptr;
    Handle<Parameter> _parameter;
    float _elapsed = 0;
};

}  // namespace cr
