/*
 * Turns rows of the events sheet into settings on the city event configs. After loading,
 * CompleteLoad matches each row to a listed event by id, checks through the factory that both are
 * of one kind, and lets the event copy its numbers. Validate then guards the uniqueness of ids
 * that Find and the matching rely on.
 */
#include "world/events/launch/interactive_event_config.h"

#include <functional>
#include <map>
#include <set>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "world/events/collectables/collectables_config.h"
#include "world/events/gang_attack/gang_attack_event.h"
#include "world/events/graffiti/graffiti_configs.h"
#include "world/events/police/police_event.h"

namespace cr {

DESCRIBE(InteractiveEventOnlineData) {
    FIELD(Id).Column("UID");
    FIELD(Number).Column("Number");
    FIELD(Type).Column("Type");
    FIELD(QuestTitle).Column("QuestTitle");
    FIELD(GraffitiCount).Column("GraffitiCount");
    FIELD(RewardMultiplier).Column("RewardMultiplier");
    FIELD(CollectablesCount).Column("CollectablesCount");
    FIELD(CollectTime).Column("CollectablesCollectTime");
}

DESCRIBE(InteractiveEventConfig) {
    FIELD(Id).Required();
    FIELD(QuestTitle);
}

// The title is replaced even when the row's is empty. The id stays the same when called from
// CompleteLoad, which matched the two by id.
void InteractiveEventConfig::ConfigureFromRemote(const InteractiveEventOnlineData& data) {
    Id = data.Id;
    QuestTitle = data.QuestTitle;
}

DESCRIBE(InteractiveEventListConfig) {
    FIELD(Events);
    FIELD(Rows).Column("").Delimiter("Number");
}

bool InteractiveEventConfigFactory::TryCreate(std::string_view key, std::unique_ptr<InteractiveEventConfig>& config) {
    using Make = std::function<std::unique_ptr<InteractiveEventConfig>()>;
    // Built once, on the first call. The transparent comparator std::less<> lets find take the
    // string_view without making a string of it.
    static const std::map<std::string, Make, std::less<>> kinds = {
        {"Graffiti", [] { return std::make_unique<GraffitiInteractiveEventConfig>(); }},
        {"Collectables", [] { return std::make_unique<CollectablesInteractiveEventConfig>(); }},
        {"Police", [] { return std::make_unique<PoliceInteractiveEventConfig>(); }},
        {"GangAttack", [] { return std::make_unique<GangAttackInteractiveEventConfig>(); }},
    };
    const auto kind = kinds.find(key);
    if (kind == kinds.end()) {
        // Clears whatever the caller passed in, so a failed call never leaves an older config
        // behind.
        config.reset();
        return false;
    }
    config = kind->second();
    return true;
}

void InteractiveEventListConfig::CompleteLoad() {
    for (const auto& row : Rows) {
        if (!row) {
            continue;
        }
        const auto event = std::ranges::find(Events, row->Id, [](const InteractiveEventConfig* e) { return e->Id; });
        std::unique_ptr<InteractiveEventConfig> kind;
        // The kind is checked before the event is known to be listed, so an unknown kind is logged
        // even for a row that would be passed over.
        if (!InteractiveEventConfigFactory::TryCreate(row->Type, kind)) {
            Log::Error(Format("The event {0} is of the kind \"{1}\", which no event is", row->Id, row->Type));
            continue;
        }
        if (event == Events.end()) {
            continue;
        }
        // The config made by the factory serves only for this comparison and is dropped at the end
        // of the pass. Type descriptors are compared by address, so both configs must name the
        // same executor type. A row typed "Police" for a graffiti event is logged and its numbers
        // are not applied.
        if (&kind->Type() != &(*event)->Type()) {
            Log::Error(Format("The event {0} is of the kind \"{1}\", but {2} is not", row->Id, row->Type,
                              (*event)->ToString()));
            continue;
        }
        (*event)->ConfigureFromRemote(*row);
    }
}

DESCRIBE(InteractiveEventsSettingsConfig) {
    // The launcher dereferences this when it comes on with no event launched before, so it has to
    // be set.
    FIELD(FirstEventConfig).Required();
    FIELD(Delay).Column("Delay");
    FIELD(LastEventBuffer).Column("LastEventBuffer");
}

const InteractiveEventConfig* InteractiveEventListConfig::Find(const std::string& id) const {
    const auto found = std::ranges::find(Events, id, [](const InteractiveEventConfig* event) { return event->Id; });
    return found == Events.end() ? nullptr : *found;
}

void InteractiveEventListConfig::Validate() const {
    std::set<std::string> ids;
    for (const InteractiveEventConfig* event : Events) {
        // insert reports false in second when the id is already in the set, which fails the
        // requirement at the second event with that id.
        Require(ids.insert(event->Id).second, "Two city events have the id " + event->Id);
    }
}

}  // namespace cr
