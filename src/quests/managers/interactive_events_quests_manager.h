#pragma once

#include "quests/managers/base_quests_manager.h"

namespace cr {

// The category under which the city events register the quests they make; they register and unregister them.
class IInteractiveEventsQuestsManager : public virtual IBaseQuestsManager {};

class InteractiveEventsQuestsManager : public BaseQuestsManager, public IInteractiveEventsQuestsManager {
public:
    static constexpr const char* CATEGORY = "InteractiveEventsQuests";

    std::string Category() const override { return CATEGORY; }
};

}  // namespace cr
