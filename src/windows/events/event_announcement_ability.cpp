#include "windows/events/event_announcement_ability.h"

#include "engine/localization/localized_string.h"
#include "ui/toasts/i_system_message_manager.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {

DESCRIBE(EventAnnouncementAbility) {}

void EventAnnouncementAbility::Initialize() {
    auto* launcher = GetAbility<InteractiveEventsLaunchAbility>();
    Require(launcher != nullptr, "Only a unit with the events' launcher can announce them");
    launcher->EventStartAction
        .AddListener(this,
                     [this](const InteractiveEventConfig& config) {
                         _systemMessageManager->CreateMessage(Translate("Events/" + config.Id + "/Started"));
                     })
        .AddTo(_disposable);
}

}  // namespace cr
