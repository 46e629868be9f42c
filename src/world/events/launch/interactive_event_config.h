#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/sheets/online_config_base.h"

namespace cr {

// One row of the "Events" sheet: the numbers of one city event, and the kind of event it is.
class InteractiveEventOnlineData : public Object, public ITableRecord {
    REFLECTED(InteractiveEventOnlineData, Object)

public:
    std::string Id;
    // Where the rows of one event begin; not an event's own number.
    std::string Number;
    // The key of InteractiveEventConfigFactory.
    std::string Type;
    std::string QuestTitle;
    int GraffitiCount = 0;
    int RewardMultiplier = 0;
    int CollectablesCount = 0;
    float CollectTime = 0;

    void CompleteLoad() override {}
};

// One city event: its identity, by which the rotation and the saves name it, and the class of executor that runs
// it. Its numbers come from its row of the "Events" sheet, which the list of events gives it.
class InteractiveEventConfig : public ConfigBase {
    REFLECTED(InteractiveEventConfig, ConfigBase)

public:
    // Unique over the list.
    std::string Id;
    // A text term: the title of the quest that the event shows, or empty for the quest's own.
    std::string QuestTitle;
    // The executor ability of the events unit that runs this event.
    virtual const cr::Type& Type() const = 0;
    // Takes the event's numbers from its row: the id and the quest's title here, and each kind the columns that it has.
    virtual void ConfigureFromRemote(const InteractiveEventOnlineData& data);
};

// The kinds of event that the "Type" cells of the sheet name.
class InteractiveEventConfigFactory {
public:
    // A new, empty config of the kind; false, and none, for a key that names no kind.
    static bool TryCreate(std::string_view key, std::unique_ptr<InteractiveEventConfig>& config);
};

// Every event of the rotation, in order, with the rows of the "Events" sheet that give them their numbers: a row
// goes to the event of its id. The list alone decides what runs, so a row of an event that it leaves out is not read,
// and an event without a row keeps the numbers of its content file.
class InteractiveEventListConfig : public OnlineConfigBase {
    REFLECTED(InteractiveEventListConfig, OnlineConfigBase)

public:
    std::vector<InteractiveEventConfig*> Events;
    std::vector<std::shared_ptr<InteractiveEventOnlineData>> Rows;

    auto begin() const { return Events.begin(); }
    auto end() const { return Events.end(); }
    // Null for an id that no event has.
    const InteractiveEventConfig* Find(const std::string& id) const;

    // A row whose kind is not its event's is an error.
    void CompleteLoad() override;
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
