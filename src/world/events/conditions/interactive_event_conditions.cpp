/*
 * Answers whether an event is running by asking the launcher cached at injection. Listeners aren't
 * told which event changed, so they have to ask IsValid again.
 */
#include "world/events/conditions/interactive_event_conditions.h"

#include "framework/lifetime/lifetime.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {

DESCRIBE(InteractiveEventActiveCondition) {
    FIELD(InteractiveEventConfig).Required();
}

DESCRIBE(WeeklyEventActiveCondition) {}

void InteractiveEventActiveCondition::OnInjected() {
    // Looked up once; a null result is not retried here, and the methods below allow for it.
    _launcher = Lifetime::GetCached<InteractiveEventsLaunchAbility>();
}

bool InteractiveEventActiveCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    return _launcher && InteractiveEventConfig && _launcher->IsEventActive(*InteractiveEventConfig);
}

void InteractiveEventActiveCondition::AddChangeValidCallback(const Callback& callback,
                                                             IGroupedDisposable& group) const {
    if (!_launcher) {
        return;
    }
    // Fires for other events too, as the event passed in is ignored.
    _launcher->EventStartAction.AddListener(this, [callback](const cr::InteractiveEventConfig&) { callback(); })
        .AddTo(group);
    _launcher->EventCompleteAction.AddListener(this, [callback](const cr::InteractiveEventConfig&) { callback(); })
        .AddTo(group);
}

}  // namespace cr
