/*
 * Turns the text of a quest id cell into a pointer to its definition by searching the loaded
 * collections; an empty cell gives null without a search.
 */
#include "quests/model/quest_config_converter.h"

#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(QuestConfigConverter) {
    FIELD(_questId).Column("QuestId");
}

const QuestConfig<>* QuestConfigConverter::ConvertGeneric() {
    return _questId.empty() ? nullptr : QuestsCollection::FindInAll(_questId);
}

}  // namespace cr
