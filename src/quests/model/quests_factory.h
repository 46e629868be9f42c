#pragma once

#include <memory>

#include "engine/services/injected.h"
#include "quests/model/quest.h"

namespace cr {

class IObjectCreator;

// Turns a definition into its running quest, with its services and its record, neither registered nor running.
class IQuestsFactory {
public:
    virtual ~IQuestsFactory() = default;
    virtual std::shared_ptr<Quest<>> CreateQuestByConfig(const QuestConfig<>& config) = 0;
};

class QuestsFactory : public Object, public IQuestsFactory {
public:
    std::shared_ptr<Quest<>> CreateQuestByConfig(const QuestConfig<>& config) override;

private:
    Injected<IObjectCreator> _objectCreator;
};

}  // namespace cr
