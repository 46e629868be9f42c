#pragma once

#include <string>
#include <vector>

#include "app/sheets/online_config_base.h"

namespace cr {

// One city event: its identity, by which the rotation and the saves name it, and the class of executor that runs
// it. Its numbers come from the "Events" sheet, one group of rows per id.
class InteractiveEventConfig : public OnlineConfigBase {
    REFLECTED(InteractiveEventConfig, OnlineConfigBase)

public:
    // Unique over the list.
    std::string Id;
    // The executor ability of the events unit that runs this event.
    virtual const cr::Type& Type() const = 0;

    void OnLoaded() override;
};

// Every event of the rotation, in order.
class InteractiveEventListConfig : public ConfigBase {
    REFLECTED(InteractiveEventListConfig, ConfigBase)

public:
    std::vector<const InteractiveEventConfig*> Events;

    auto begin() const { return Events.begin(); }
    auto end() const { return Events.end(); }
    // Null for an id that no event has.
    const InteractiveEventConfig* Find(const std::string& id) const;

    void Validate() const override;
};

// How the events take turns.
class InteractiveEventsSettingsConfig : public OnlineConfigBase {
    REFLECTED(InteractiveEventsSettingsConfig, OnlineConfigBase)

public:
    // Launched the very first time the launcher is on.
    const InteractiveEventConfig* FirstEventConfig = nullptr;
    // Seconds of game time between the end of one event and the start of the next.
    float Delay = 0;
    // How many recent events the random choice avoids; below the number of events.
    int LastEventBuffer = 0;
};

}  // namespace cr
