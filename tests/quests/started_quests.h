#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/injected.h"
#include "quests/model/quest.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

// For a test that starts quests from definitions it makes itself: each is put in one category and kept for as long as
// its quest runs, as the content keeps its own.
class StartedQuests {
protected:
    explicit StartedQuests(std::string category) : _category(std::move(category)) {}

    template <class TConfig>
    std::shared_ptr<Quest<>> Start(std::shared_ptr<TConfig> config, const std::string& id) {
        config->Category = _category;
        config->Id = id;
        _configs.push_back(config);
        auto& registry = Service<IGeneralQuestsManager>();
        auto quest = registry.CreateQuest(*config);
        registry.StartQuest(quest);
        return quest;
    }

    std::vector<std::shared_ptr<QuestConfig<>>> _configs;

private:
    std::string _category;
};

}  // namespace cr
