/*
 * Acts on the unit or scene object that a provider or a script variable yields, then waits one
 * frame. A target that cannot be found is skipped quietly, but a unit without tap handling or a
 * teleport point that is no scene object fails a Require. The two tap steps share SwitchTaps and
 * differ in the flag they pass.
 */
#include "scripting/instructions/scene_object_instructions.h"

#include "scripting/processor/yield_instruction_processor.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {
namespace {

// The unit itself is the deactivator, so that one step of each kind cancel out.
void SwitchTaps(const UnitProvider* provider, bool on) {
    GameUnit* unit = provider ? provider->TryProvide() : nullptr;
    if (!unit) {
        return;
    }
    TapHandleAbility* ability = unit->GetAbility<TapHandleAbility>();
    Require(ability != nullptr, unit->ToString() + " takes no taps");
    if (on) {
        ability->RemoveDeactivator(unit);
    } else {
        ability->AddDeactivator(unit);
    }
}

}  // namespace

DESCRIBE(ActivateGameUnitTapHandleAbility) {
    FIELD(provider).Required();
}

Routine ActivateGameUnitTapHandleAbility::Execute(YieldInstructionProcessor&) {
    SwitchTaps(provider.get(), true);
    co_await NextFrame();
}

DESCRIBE(DeactivateGameUnitTapHandleAbility) {
    FIELD(provider).Required();
}

Routine DeactivateGameUnitTapHandleAbility::Execute(YieldInstructionProcessor&) {
    SwitchTaps(provider.get(), false);
    co_await NextFrame();
}

DESCRIBE(SetActiveSceneObject) {
    FIELD(selectTargetType);
    FIELD(provider);
    FIELD(variable);
    FIELD(value);
}

Routine SetActiveSceneObject::Execute(YieldInstructionProcessor& processor) {
    SceneObject* target = nullptr;
    // A provider choice with no provider set leaves target null, and the step then does nothing
    // but wait.
    if (selectTargetType == SelectTargetType::FromVariable) {
        target = processor.GetVariable<SceneObject>(variable);
    } else if (selectTargetType == SelectTargetType::FromProvider && provider) {
        target = provider->TryProvideObject();
    }
    if (target) {
        target->SetActive(value);
    }
    co_await NextFrame();
}

DESCRIBE(TeleportSceneObject) {
    FIELD(targetKey).Required();
    FIELD(pointProvider).Required();
}

Routine TeleportSceneObject::Execute(YieldInstructionProcessor& processor) {
    const std::optional<ScriptValue> point = pointProvider ? pointProvider->TryProvide() : std::nullopt;
    // get_if gives null when the value is of another kind, so object is set only for an object
    // handle; the handle itself may still be empty, hence the double test below.
    const Handle<Object>* object = point ? std::get_if<Handle<Object>>(&*point) : nullptr;
    if (object && *object) {
        const SceneObject* to = (*object)->As<SceneObject>();
        Require(to != nullptr, "A teleport's point is not a scene object");
        // If the target variable holds no scene object, nothing moves.
        if (SceneObject* moved = processor.GetVariable<SceneObject>(targetKey)) {
            moved->GetTransform().SetPosition(to->GetTransform().Position());
        }
    }
    co_await NextFrame();
}

}  // namespace cr
