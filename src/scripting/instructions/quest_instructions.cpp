/*
 * Waits until the reward of one quest is claimed, holding a coroutine on a flag that a listener
 * sets. OnInjected checks the id beforehand and logs a miss, without stopping the step.
 */
#include "scripting/instructions/quest_instructions.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

DESCRIBE(WaitQuestComplete) {
    FIELD(questConfig).Required();
}

void WaitQuestComplete::OnInjected() {
    if (!QuestsCollection::FindInAll(questConfig)) {
        Log::Error(Format("No quest has the id \"{0}\" that a step waits for", questConfig));
    }
}

Routine WaitQuestComplete::Execute(YieldInstructionProcessor&) {
    return Wait();
}

Routine WaitQuestComplete::Wait() {
    // A flag or listener left by an earlier run would end this wait at once or listen twice, so
    // both are cleared first.
    _complete = false;
    _disposable.Dispose();
    // Once set the flag stays set, so a later claim of another quest cannot undo it.
    _disposable = _generalQuestsManager->QuestRewardReceivedAction().AddListener(
        this, [this](Quest<>* quest) { _complete = _complete || (quest && quest->Id() == questConfig); });
    co_await Until([this] { return _complete; });
    _disposable.Dispose();
}

}  // namespace cr
