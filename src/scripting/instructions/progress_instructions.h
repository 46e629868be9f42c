#pragma once

#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps over the save store and the recruiting boxes.
namespace cr {

class HeroRecruitingConfig;
class IHeroRecruitingManager;
class IProgressManager;

// Switches saving off, or on again, which writes out at once all that changed meanwhile. It stays as set.
class ChangeEnableProgressSaveInstruction : public BaseYieldInstruction {
    REFLECTED(ChangeEnableProgressSaveInstruction, BaseYieldInstruction)

public:
    ChangeEnableProgressSaveInstruction() : Base("ChangeEnableProgressSaveInstruction") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool enableSaves = false;
    Injected<IProgressManager> _progressManager;

private:
    Routine Act();
};

// Makes a free open available now in the recruiting box, or in every box without one.
class ForceFreeRecruitingUnlockInstruction : public BaseYieldInstruction {
    REFLECTED(ForceFreeRecruitingUnlockInstruction, BaseYieldInstruction)

public:
    ForceFreeRecruitingUnlockInstruction() : Base("Unlock Free Recruitment") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    const HeroRecruitingConfig* heroRecruitingConfig = nullptr;
    Injected<IHeroRecruitingManager> _heroRecruitingManager;

private:
    Routine Act();
};

}  // namespace cr
