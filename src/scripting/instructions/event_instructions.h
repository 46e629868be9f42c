#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps over the city events: the collectables and the graffiti walls.
namespace cr {

class IUnitManager;
class IWindowManager;

// Taps on the collectables that are there now start no collecting.
class DisableCollectables : public BaseYieldInstruction {
    REFLECTED(DisableCollectables, BaseYieldInstruction)

public:
    DisableCollectables() : Base("Disable Collectables") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Undoes DisableCollectables.
class EnableCollectables : public BaseYieldInstruction {
    REFLECTED(EnableCollectables, BaseYieldInstruction)

public:
    EnableCollectables() : Base("Enable Collectables") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// The walls to be painted over that are there now lose their overlay, and a tap opens no painting.
class DisableGraffities : public BaseYieldInstruction {
    REFLECTED(DisableGraffities, BaseYieldInstruction)

public:
    DisableGraffities() : Base("Disable Graffities") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Undoes DisableGraffities.
class EnableGraffities : public BaseYieldInstruction {
    REFLECTED(EnableGraffities, BaseYieldInstruction)

public:
    EnableGraffities() : Base("Enable Graffities") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Ends when the collectable of the id starts being collected (or, with end on, has been collected). A collectable
// that is not there yet is waited for.
class CollectableProcessWait : public BaseYieldInstruction {
    REFLECTED(CollectableProcessWait, BaseYieldInstruction)

public:
    void Dispose() override { _disposable.Dispose(); }

protected:
    using Base::Base;
    Routine Wait(bool end);

    std::string id;
    bool _hasProgress = false;
    Subscription _disposable;
};

class WaitCollectableStartProcess : public CollectableProcessWait {
    REFLECTED(WaitCollectableStartProcess, CollectableProcessWait)

public:
    WaitCollectableStartProcess() : Base("Wait Collectable Start Process") {}
    Routine Execute(YieldInstructionProcessor&) override { return Wait(false); }
};

class WaitCollectableEndProcess : public CollectableProcessWait {
    REFLECTED(WaitCollectableEndProcess, CollectableProcessWait)

public:
    WaitCollectableEndProcess() : Base("Wait Collectable End Process") {}
    Routine Execute(YieldInstructionProcessor&) override { return Wait(true); }
};

// Ends when the painting in the graffiti window first makes progress. A window that is not open yet is waited for.
class WaitGraffitiStartPainting : public BaseYieldInstruction {
    REFLECTED(WaitGraffitiStartPainting, BaseYieldInstruction)

public:
    WaitGraffitiStartPainting() : Base("Wait Graffiti Start Painting") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Routine Act();

    Injected<IWindowManager> _windowManager;
    bool _hasProgress = false;
    Subscription _disposable;
};

// Ends when a reward object comes into the world (initCallback) or goes from it (disposeCallback).
class WaitRewardObjectsChangedCountProcess : public BaseYieldInstruction {
    REFLECTED(WaitRewardObjectsChangedCountProcess, BaseYieldInstruction)

public:
    WaitRewardObjectsChangedCountProcess() : Base("Wait Reward Objects Changed Count Process") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Routine Act();

    bool initCallback = false;
    bool disposeCallback = false;
    Injected<IUnitManager> _unitManager;
    bool _hasProgress = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
