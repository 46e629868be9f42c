#include "windows/quests/quest_rows.h"

#include <algorithm>

#include "quests/model/quest.h"
#include "windows/quests/quest_view.h"

namespace cr {

void SortRowsByNumber(const std::vector<std::shared_ptr<Quest<>>>& quests, const QuestRows& rows) {
    std::vector<Quest<>*> byNumber;
    for (const auto& quest : quests) {
        byNumber.push_back(quest.get());
    }
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [](const Quest<>* a, const Quest<>* b) { return a->Number() > b->Number(); });
    // Each pass moves its rows to the top in turn, so the last pass ends up first.
    for (const bool isMet : {false, true}) {
        for (Quest<>* quest : byNumber) {
            const auto found = rows.find(quest);
            if (found != rows.end() && found->second && quest->IsConditionsMet() == isMet) {
                found->second->GetObject().SetAsFirstSibling();
            }
        }
    }
}

}  // namespace cr
