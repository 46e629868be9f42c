/*
 * Defines a tree of boolean nodes: manual leaves, all-of and any-of groups, and negation. A node
 * caches the flag that GetState works out from its own field or from its children's cached flags.
 * Parents listen to their children, so changes are pushed upwards, while injection, initialization
 * and disposal are passed from parent to child.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"

namespace cr {

// A node in the tree that yields an activator's one flag.
class ActivatorController : public Object {
    REFLECTED(ActivatorController, Object)

public:
    // Raised after State has flipped, so a listener that reads State gets the new value.
    DisposableAction<> OnStateChanged;

    // As last computed; false until Initialize.
    bool State() const { return _state; }
    void Initialize();
    void Dispose();

protected:
    // Works from the current inputs; a change in them shows in State only once UpdateState has
    // run.
    virtual bool GetState() const = 0;
    virtual void OnInitialize() {}
    virtual void OnDispose() {}

    // Call when GetState may have changed.
    void UpdateState();
    // Initializes a child and follows its state.
    void Follow(ActivatorController& child);

    CompositeDisposable Disposable;

private:
    bool _state = false;
};

class CompositeActivatorController : public ActivatorController {
    REFLECTED(CompositeActivatorController, ActivatorController)

public:
    std::vector<std::shared_ptr<ActivatorController>> Children;

private:
    void OnInjected() override;
    void OnInitialize() override;
    void OnDispose() override;
};

// With no children this turns true at Initialize, since all_of holds for an empty range.
class AllActivatorController : public CompositeActivatorController {
    REFLECTED(AllActivatorController, CompositeActivatorController)

    bool GetState() const override { return std::ranges::all_of(Children, &ActivatorController::State); }
};

// With no children this stays false.
class AnyActivatorController : public CompositeActivatorController {
    REFLECTED(AnyActivatorController, CompositeActivatorController)

    bool GetState() const override { return std::ranges::any_of(Children, &ActivatorController::State); }
};

class DecoratorActivatorController : public ActivatorController {
    REFLECTED(DecoratorActivatorController, ActivatorController)

public:
    // Must not be null, as injection, initialization and disposal all dereference it.
    std::shared_ptr<ActivatorController> Child;

private:
    void OnInjected() override { Child->OnInjected(); }
    void OnInitialize() override { Follow(*Child); }
    void OnDispose() override { Child->Dispose(); }
};

class NotActivatorController : public DecoratorActivatorController {
    REFLECTED(NotActivatorController, DecoratorActivatorController)

    bool GetState() const override { return !Child->State(); }
};

// A flag that content or code sets.
class ManualActivatorController : public ActivatorController {
    REFLECTED(ManualActivatorController, ActivatorController)

public:
    void SetState(bool state);

private:
    bool GetState() const override { return _isOn; }

    // A value set by content reaches State at Initialize, a later one through SetState.
    bool _isOn = false;
};

}  // namespace cr
