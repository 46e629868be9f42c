#include "world/events/launch/interactive_event_config.h"

#include <set>

namespace cr {

DESCRIBE(InteractiveEventConfig) {
    FIELD(Id).Required();
}

DESCRIBE(InteractiveEventListConfig) {
    FIELD(Events);
}

DESCRIBE(InteractiveEventsSettingsConfig) {
    FIELD(FirstEventConfig).Required();
    FIELD(Delay).Column("Delay");
    FIELD(LastEventBuffer).Column("LastEventBuffer");
}

void InteractiveEventConfig::OnLoaded() {
    if (OnlineConfigId.empty()) {
        OnlineConfigId = Id;
    }
    OnlineConfigBase::OnLoaded();
}

const InteractiveEventConfig* InteractiveEventListConfig::Find(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, [](const InteractiveEventConfig* event) { return event->Id; });
    return found == Events.end() ? nullptr : *found;
}

void InteractiveEventListConfig::Validate() const {
    std::set<std::string> ids;
    for (const InteractiveEventConfig* event : Events) {
        Require(ids.insert(event->Id).second, "Two city events have the id " + event->Id);
    }
}

}  // namespace cr
