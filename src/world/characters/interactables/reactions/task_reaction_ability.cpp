/*
 * Turns the events of one task into changes to the character at work, and takes them back when the
 * task ends. Construct subscribes to the task, and completion and abort lead to one handler, so a
 * reaction writes its undo once. A reaction that adds itself as activator or deactivator at the
 * start removes itself with the same pointer at the end. Some keep the ability found at the start
 * for this, while others look it up again on the character they are given.
 */
#include "world/characters/interactables/reactions/task_reaction_ability.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "world/characters/animation/animation_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character.h"
#include "world/characters/overlays/character_overlays.h"
#include "world/characters/weapons/props_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

DESCRIBE(TaskReactionAbility) {
    FIELD(_task);
}

void TaskReactionAbility::Construct() {
    // The place and the character are read from the task when the event fires, so a handler gets
    // whoever the task holds at that moment, which may be nobody.
    _task->StartAction
        .AddListener(this, [this](InteractTaskAbility& task) { OnInteractionStarted(task.Unit(), task.Character()); })
        .AddTo(_disposable);
    _task->UpdateAction
        .AddListener(this, [this](InteractTaskAbility& task,
                                  float progress) { OnInteractionUpdated(task.Unit(), progress, task.Character()); })
        .AddTo(_disposable);
    const auto end = [this](InteractTaskAbility& task) { OnInteractionEnded(task.Unit(), task.Character()); };
    _task->CompleteAction.AddListener(this, end).AddTo(_disposable);
    _task->AbortAction.AddListener(this, end).AddTo(_disposable);
}

DESCRIBE(DisableSelectionAbilityReaction) {}

void DisableSelectionAbilityReaction::OnInteractionStarted(Interactable&, cr::Character* character) {
    // A missing character and a character without the ability both end up as null here, so one
    // test covers the two.
    if (auto* selection = character ? character->GetAbility<SelectionAbility>() : nullptr) {
        selection->AddDeactivator(this);
    }
}

void DisableSelectionAbilityReaction::OnInteractionEnded(Interactable&, cr::Character* character) {
    if (auto* selection = character ? character->GetAbility<SelectionAbility>() : nullptr) {
        selection->RemoveDeactivator(this);
    }
}

DESCRIBE(HideWeaponReaction) {}

void HideWeaponReaction::OnInteractionStarted(Interactable& interactable, cr::Character* character) {
    // The place is passed along here, not this reaction, so the call at the end has to name the
    // same place.
    CharacterExtensions::DeactivateWeapon(character, &interactable);
}

void HideWeaponReaction::OnInteractionEnded(Interactable& interactable, cr::Character* character) {
    CharacterExtensions::ActivateWeapon(character, &interactable);
}

DESCRIBE(HoldPropReaction) {
    FIELD(_propPrefabs);
}

void HoldPropReaction::OnInteractionStarted(Interactable&, cr::Character* character) {
    auto* props = character ? character->GetAbility<PropsAbility>() : nullptr;
    // An empty list is caught before the draw, since there would be nothing to pick from.
    if (props && !_propPrefabs.empty()) {
        props->TakeProp(GameRandom().Pick(_propPrefabs));
    }
}

void HoldPropReaction::OnInteractionEnded(Interactable&, cr::Character* character) {
    if (auto* props = character ? character->GetAbility<PropsAbility>() : nullptr) {
        props->ReleaseProp();
    }
}

DESCRIBE(SetActiveObjectReaction) {
    // The target may be left unset, which is why both handlers test it before use.
    FIELD(_target).Optional();
    FIELD(_value);
}

void SetActiveObjectReaction::OnInteractionStarted(Interactable&, cr::Character* character) {
    if (character && _target) {
        _target->SetActive(_value);
    }
}

void SetActiveObjectReaction::OnInteractionEnded(Interactable&, cr::Character* character) {
    if (character && _target) {
        // The state before the start is not remembered: with _value true the target is switched on
        // at the start and off at the end, even if it was already on.
        _target->SetActive(!_value);
    }
}

DESCRIBE(SetAnimatorControllerReaction) {
    FIELD(_controller).Required();
}

void SetAnimatorControllerReaction::OnInteractionStarted(Interactable&, cr::Character* character) {
    // Assigned at every start, so a start without a character clears the handle of the previous
    // round and the end then does nothing.
    _animationAbility = character ? character->GetAbility<AnimationAbility>() : nullptr;
    if (_animationAbility) {
        _animationAbility->AddDeactivator(this);
        _animationAbility->SetController(_controller);
    }
}

void SetAnimatorControllerReaction::OnInteractionEnded(Interactable&, cr::Character*) {
    // Works on the stored handle and ignores the character argument, so the controller is reset on
    // the same ability that received it.
    if (_animationAbility) {
        _animationAbility->RemoveDeactivator(this);
        _animationAbility->ResetController();
    }
}

DESCRIBE(SetPositionAndRotationReaction) {
    FIELD(_target);
}

void SetPositionAndRotationReaction::OnInteractionStarted(Interactable&, cr::Character* character) {
    if (!character) {
        return;
    }
    Transform& transform = character->GetTransform();
    // Both values must be saved before the move below, or the end would put the character back on
    // the target instead of where it stood.
    _savedPosition = transform.Position();
    _savedRotation = transform.Rotation();
    transform.SetPosition(_target->GetTransform().Position());
    transform.SetRotation(_target->GetTransform().Rotation());
}

void SetPositionAndRotationReaction::OnInteractionEnded(Interactable&, cr::Character* character) {
    if (character) {
        character->GetTransform().SetPosition(_savedPosition);
        character->GetTransform().SetRotation(_savedRotation);
    }
}

DESCRIBE(TakeTemporaryWeaponReactionAbility) {
    FIELD(_weaponConfig);
}

DESCRIBE(UpdateWorkProgressViewReaction) {}

void UpdateWorkProgressViewReaction::OnInteractionStarted(Interactable& interactable, cr::Character* character) {
    _workProgressView = character ? character->GetAbility<WorkProgressFloatingViewAbility>() : nullptr;
    if (!_workProgressView) {
        return;
    }
    // Reached only when there is a progress view to show, so a character without one keeps its
    // damage view as it is.
    if (auto* damageView = character->GetAbility<DamageFloatingViewAbility>()) {
        damageView->OnDeactive();
    }
    _workProgressView->AddActivator(this);
    _workProgressView->Setup(interactable);
}

void UpdateWorkProgressViewReaction::OnInteractionEnded(Interactable&, cr::Character*) {
    if (_workProgressView) {
        _workProgressView->RemoveActivator(this);
    }
}

void UpdateWorkProgressViewReaction::OnInteractionUpdated(Interactable&, float progress, cr::Character*) {
    // Null when the character at the start had no such view; progress is then dropped.
    if (_workProgressView) {
        _workProgressView->UpdateProgress(progress);
    }
}

}  // namespace cr
