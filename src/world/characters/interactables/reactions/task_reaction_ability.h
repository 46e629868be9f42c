#pragma once

#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

// Changes the character while one step of the place runs: hides its weapon, puts a prop in its hand and so on.
// It follows its step from construction to disposal, whether it is active or not. A looping step restarts silently,
// so its reactions see one start and one end, at the abort.
class TaskReactionAbility : public Ability<Interactable> {
    REFLECTED(TaskReactionAbility, Ability<Interactable>)

protected:
    virtual void OnInteractionStarted(Interactable& interactable, cr::Character* character) = 0;
    // On completion and on abort alike.
    virtual void OnInteractionEnded(Interactable& interactable, cr::Character* character) = 0;
    virtual void OnInteractionUpdated(Interactable&, float /*progress*/, cr::Character*) {}

private:
    void Construct() override;
    void Dispose() override { _disposable.Dispose(); }

    Handle<InteractTaskAbility> _task;
    CompositeDisposable _disposable;
};

// Keeps the character from picking targets.
class DisableSelectionAbilityReaction : public TaskReactionAbility {
    REFLECTED(DisableSelectionAbilityReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;
};

// Puts the character's weapon away.
class HideWeaponReaction : public TaskReactionAbility {
    REFLECTED(HideWeaponReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;
};

class Prop;

// Puts one of its props, drawn at random, in the character's hand.
class HoldPropReaction : public TaskReactionAbility {
    REFLECTED(HoldPropReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;

    std::vector<Handle<Prop>> _propPrefabs;
};

// Sets an object's activity while the step runs, and the opposite after it.
class SetActiveObjectReaction : public TaskReactionAbility {
    REFLECTED(SetActiveObjectReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;

    Handle<SceneObject> _target;
    bool _value = true;
};

class AnimationAbility;
class AnimatorController;

// Lends the character the place's animations while the step runs.
class SetAnimatorControllerReaction : public TaskReactionAbility {
    REFLECTED(SetAnimatorControllerReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;

    const AnimatorController* _controller = nullptr;
    Handle<AnimationAbility> _animationAbility;  // the one given the controller at the start
};

// Puts the character on a spot of the place, and back where it stood at the start afterwards.
class SetPositionAndRotationReaction : public TaskReactionAbility {
    REFLECTED(SetPositionAndRotationReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;

    Handle<SceneObject> _target;
    Vec3 _savedPosition{0};
    Quat _savedRotation{1, 0, 0, 0};
};

class DamageFloatingViewAbility;
class WorkProgressFloatingViewAbility;

// Shows the ring of the work over the character while the step runs, in place of its recovery sign.
class UpdateWorkProgressViewReaction : public TaskReactionAbility {
    REFLECTED(UpdateWorkProgressViewReaction, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable& interactable, cr::Character* character) override;
    void OnInteractionEnded(Interactable& interactable, cr::Character* character) override;
    void OnInteractionUpdated(Interactable& interactable, float progress, cr::Character* character) override;

    Handle<WorkProgressFloatingViewAbility> _workProgressView;  // the character's at the start
};

class WeaponConfig;

// Names a weapon for the step. It lends none: whether it should is not decided.
class TakeTemporaryWeaponReactionAbility : public TaskReactionAbility {
    REFLECTED(TakeTemporaryWeaponReactionAbility, TaskReactionAbility)

private:
    void OnInteractionStarted(Interactable&, cr::Character*) override {}
    void OnInteractionEnded(Interactable&, cr::Character*) override {}

    const WeaponConfig* _weaponConfig = nullptr;
};

}  // namespace cr
