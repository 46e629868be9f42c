#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace cr {

class QuestView;
template <class TConfig, class TData>
class Quest;

// The rows of a list of quests, by quest.
using QuestRows = std::map<Quest<void, void>*, Handle<QuestView>>;

// Puts the rows of the reached quests on top, each group by ascending number.
void SortRowsByNumber(const std::vector<std::shared_ptr<Quest<void, void>>>& quests, const QuestRows& rows);

}  // namespace cr
