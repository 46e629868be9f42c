/*
 * Listens to the launcher on the same unit and, when it starts an event, waits until no window is
 * open before showing the toast.
 */
#include "windows/events/event_announcement_ability.h"

#include "engine/localization/localized_string.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {

DESCRIBE(EventAnnouncementAbility) {}

void EventAnnouncementAbility::Initialize() {
    _launcher = GetAbility<InteractiveEventsLaunchAbility>();
    Require(_launcher != nullptr, "Only a unit with the events' launcher can announce them");
    _launcher->EventStartAction.AddListener(this, [this](const InteractiveEventConfig& config) { Announce(&config); })
        .AddTo(_disposable);
}

Task<> EventAnnouncementAbility::Announce(const InteractiveEventConfig* config) {
    co_await Until([this] { return !_windowManager->IsOpenAny(); });
    // The wait can outlast the event or the launcher, so both are checked again here. An event
    // whose Id is "Parade" would use the key "Events/Parade/Started".
    if (_launcher && _launcher->IsEventActive(*config)) {
        _systemMessageManager->CreateMessage(Translate("Events/" + config->Id + "/Started"));
    }
}

}  // namespace cr
