#pragma once

#include "scripting/instructions/ui_element_instructions.h"

// Steps that act on the world: taps on a game unit, and scene objects switched or moved. Each ends a frame later.
namespace cr {

// Lets the unit react to taps again, unless others still hold its tap handling off.
class ActivateGameUnitTapHandleAbility : public BaseYieldInstruction {
    REFLECTED(ActivateGameUnitTapHandleAbility, BaseYieldInstruction)

public:
    ActivateGameUnitTapHandleAbility() : Base("Activate GameUnit Tap Handle Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override { Inject(provider); }

private:
    std::shared_ptr<UnitProvider> provider;
};

// Makes taps on the unit pass through, so that the player cannot tap it too early.
class DeactivateGameUnitTapHandleAbility : public BaseYieldInstruction {
    REFLECTED(DeactivateGameUnitTapHandleAbility, BaseYieldInstruction)

public:
    DeactivateGameUnitTapHandleAbility() : Base("Deactivate GameUnit Tap Handle Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override { Inject(provider); }

private:
    std::shared_ptr<UnitProvider> provider;
};

class SetActiveSceneObject : public BaseYieldInstruction {
    REFLECTED(SetActiveSceneObject, BaseYieldInstruction)

public:
    SetActiveSceneObject() : Base("Set Active Scene Object") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override { Inject(provider); }

private:
    SelectTargetType selectTargetType = SelectTargetType::FromProvider;
    std::shared_ptr<SceneObjectProvider> provider;
    std::string variable;
    bool value = false;
};

// Moves the variable's object to where the provided one is, leaving its rotation and scale.
class TeleportSceneObject : public BaseYieldInstruction {
    REFLECTED(TeleportSceneObject, BaseYieldInstruction)

public:
    TeleportSceneObject() : Base("Teleport Scene Object") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override { Inject(pointProvider); }

private:
    std::string targetKey;
    std::shared_ptr<IObjectProvider> pointProvider;
};

}  // namespace cr
