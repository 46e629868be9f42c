#pragma once

#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that switch parts of the businesses off and on, and steps that wait for what the player does with them.
namespace cr {

class Business;
class BusinessConfig;
class HeroItemConfig;
class IHeroesManager;
class IUnitManager;
class ParameterTypeConfig;

// A step over the listed businesses, or over every live one when none is listed.
class BusinessSwitchInstruction : public BaseYieldInstruction {
    REFLECTED(BusinessSwitchInstruction, BaseYieldInstruction)

protected:
    using Base::Base;
    std::vector<Business*> SelectedBusinesses() const;

    std::vector<const BusinessConfig*> businessConfigs;
    Injected<IUnitManager> _unitManager;
};

// Gives the businesses their building look back.
class ActivateBusinessRepresentationAbility : public BusinessSwitchInstruction {
    REFLECTED(ActivateBusinessRepresentationAbility, BusinessSwitchInstruction)

public:
    ActivateBusinessRepresentationAbility() : Base("Activate Business Representation Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Switches the businesses' building look off.
class DeactivateBusinessRepresentationAbility : public BusinessSwitchInstruction {
    REFLECTED(DeactivateBusinessRepresentationAbility, BusinessSwitchInstruction)

public:
    DeactivateBusinessRepresentationAbility() : Base("Deactivate Business Representation Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Lets taps on the buildings open them again.
class ActivateBusinessTapHandleAbility : public BusinessSwitchInstruction {
    REFLECTED(ActivateBusinessTapHandleAbility, BusinessSwitchInstruction)

public:
    ActivateBusinessTapHandleAbility() : Base("Activate Business Tap Handle Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Makes the buildings deaf to taps.
class DeactivateBusinessTapHandleAbility : public BusinessSwitchInstruction {
    REFLECTED(DeactivateBusinessTapHandleAbility, BusinessSwitchInstruction)

public:
    DeactivateBusinessTapHandleAbility() : Base("Deactivate Business Tap Handle Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Shows or hides the marker of the plots' building zones.
class ChangeActiveBusinessBuildingZone : public BusinessSwitchInstruction {
    REFLECTED(ChangeActiveBusinessBuildingZone, BusinessSwitchInstruction)

public:
    ChangeActiveBusinessBuildingZone() : Base("Change Active Business Building Zone") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool IsActive = false;

private:
    Routine Act();
};

// A wait on one business, which may come into the world after the step started.
class BusinessWaitInstruction : public BaseYieldInstruction {
    REFLECTED(BusinessWaitInstruction, BaseYieldInstruction)

public:
    void Dispose() override { _initialized.Dispose(); }

protected:
    using Base::Base;
    // Ends once the business of the config is live, and leaves it in _business.
    Routine FindBusiness();

    const BusinessConfig* businessConfig = nullptr;
    Injected<IUnitManager> _unitManager;
    Handle<Business> _business;
    Subscription _initialized;
};

// Ends once the business has at least that many workers.
class WaitBusinessAddWorker : public BusinessWaitInstruction {
    REFLECTED(WaitBusinessAddWorker, BusinessWaitInstruction)

public:
    WaitBusinessAddWorker() : Base("Wait Worker Added To Business") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    int workersCount = 0;

private:
    Routine Act();
};

// Ends once the business stands at that level or above, so that a resumed step does not wait for a level passed.
class WaitBusinessLevelUp : public BusinessWaitInstruction {
    REFLECTED(WaitBusinessLevelUp, BusinessWaitInstruction)

public:
    WaitBusinessLevelUp() : Base("Wait Business Level Up") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    int level = 0;

private:
    Routine Act();
};

// Ends once one parameter of the business has reached that level. A business without the parameter is an error of
// the data: it is logged, and the step ends.
class WaitBusinessParameterLevelUp : public BusinessWaitInstruction {
    REFLECTED(WaitBusinessParameterLevelUp, BusinessWaitInstruction)

public:
    WaitBusinessParameterLevelUp() : Base("Wait Business Parameter Level Up") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    const ParameterTypeConfig* parameterConfig = nullptr;
    int level = 0;

private:
    Routine Act();
};

// Ends once the worker held by the processor variable has walked to its place: at work, or at its defence post.
class WaitWorkerArrival : public BaseYieldInstruction {
    REFLECTED(WaitWorkerArrival, BaseYieldInstruction)

protected:
    using Base::Base;
    template <class TProvider>
    Routine WaitArrival(Handle<YieldInstructionProcessor> processor);

    std::string workerKey;
};

class WaitWorkerStartWork : public WaitWorkerArrival {
    REFLECTED(WaitWorkerStartWork, WaitWorkerArrival)

public:
    WaitWorkerStartWork() : Base("Wait Worker Start Work") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

class WaitWorkerStartDefense : public WaitWorkerArrival {
    REFLECTED(WaitWorkerStartDefense, WaitWorkerArrival)

public:
    WaitWorkerStartDefense() : Base("Wait Worker Start Defense") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// Ends at a level-up of the hero (any hero without a config) that reaches the level; -1 takes any level.
class WaitHeroLevelUp : public BaseYieldInstruction {
    REFLECTED(WaitHeroLevelUp, BaseYieldInstruction)

public:
    WaitHeroLevelUp() : Base("Wait Hero Level Up") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    const HeroItemConfig* heroConfig = nullptr;
    int level = 0;
    Injected<IHeroesManager> _heroesManager;
    bool _condition = false;
    Subscription _disposable;

private:
    Routine Act();
};

}  // namespace cr
