/*
 * Makes one call on an injected manager and ends a frame later: saves are switched by enableSaves,
 * or a free open is unlocked through the recruiting manager. Execute ignores the processor and
 * returns the Act coroutine, which works on the step's own fields.
 */
#include "scripting/instructions/progress_instructions.h"

#include "app/saves/i_progress_manager.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "meta/recruiting/i_hero_recruiting_manager.h"

namespace cr {

DESCRIBE(ChangeEnableProgressSaveInstruction) {
    FIELD(enableSaves);
}

Routine ChangeEnableProgressSaveInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ChangeEnableProgressSaveInstruction::Act() {
    if (enableSaves) {
        _progressManager->EnebleSaves();
    } else {
        _progressManager->DisableSaves();
    }
    co_await NextFrame();
}

DESCRIBE(ForceFreeRecruitingUnlockInstruction) {
    FIELD(heroRecruitingConfig);
}

Routine ForceFreeRecruitingUnlockInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ForceFreeRecruitingUnlockInstruction::Act() {
    _heroRecruitingManager->UnlockAllFreeOpen(heroRecruitingConfig);
    co_await NextFrame();
}

}  // namespace cr
