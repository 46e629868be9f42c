#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/sheets/online_config_base.h"
#include "quests/model/quest_config.h"
#include "quests/model/quest_online_data.h"

namespace cr {

// A list of quest definitions, in sheet order, made from the rows of the quest sheet whose "ID" is its
// OnlineConfigId; that id is also the category of its quests. Each row's "QuestType" names the kind.
class QuestsCollection : public OnlineConfigBase {
    REFLECTED(QuestsCollection, OnlineConfigBase)

public:
    std::vector<std::shared_ptr<QuestConfig<>>> List;
    std::vector<std::shared_ptr<QuestOnlineData>> Rows;

    void Clear() { List.clear(); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
    bool empty() const { return List.empty(); }
    size_t size() const { return List.size(); }

    // Null when none has the id.
    const QuestConfig<>* Find(std::string_view id) const;
    // The definition of that id in whichever collection has it; null when none does.
    static const QuestConfig<>* FindInAll(std::string_view id);

    // Builds the definitions from the rows, then their dependencies, which name quests of this collection.
    void CompleteLoad() override;
    // Ids are unique over every collection: the registry and the saves tell quests apart by id.
    void Validate() const override;
};

}  // namespace cr
