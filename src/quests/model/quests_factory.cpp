#include "quests/model/quests_factory.h"

#include "app/lifecycle/i_object_creator.h"

namespace cr {

std::shared_ptr<Quest<>> QuestsFactory::CreateQuestByConfig(const QuestConfig<>& config) {
    std::unique_ptr<Object> object = config.QuestType().Create();
    Require(object && object->Is<Quest<>>(), config.Id + " does not make a quest");
    // Owned as a quest from the start, so that it can keep itself alive while it raises its events.
    std::shared_ptr<Quest<>> quest(object.release()->As<Quest<>>());
    _objectCreator->InjectInstance(quest);
    quest->Initialize(config);
    return quest;
}

}  // namespace cr
