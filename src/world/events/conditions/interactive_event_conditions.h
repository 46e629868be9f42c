#pragma once

#include "engine/core/handle.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class InteractiveEventConfig;
class InteractiveEventsLaunchAbility;

// Whether a city event is running now. The rule takes the events' launcher when it is injected, so a holder that is
// injected before the location's scene has loaded finds none, and the rule stays false.
class InteractiveEventActiveCondition : public Object, public ICondition {
    REFLECTED(InteractiveEventActiveCondition, Object)

public:
    const cr::InteractiveEventConfig* InteractiveEventConfig = nullptr;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // On the start and end of every event; nothing without a launcher.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    void OnInjected() override;

    Handle<InteractiveEventsLaunchAbility> _launcher;
};

// The same question, as the weekly event asks it.
class WeeklyEventActiveCondition : public InteractiveEventActiveCondition {
    REFLECTED(WeeklyEventActiveCondition, InteractiveEventActiveCondition)
};

}  // namespace cr
