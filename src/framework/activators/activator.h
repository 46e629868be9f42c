#pragma once

#include "framework/activators/activator_controller.h"
#include "framework/units/unit.h"

namespace cr {

// What an activator does with its flag.
class IActivatorProcessor {
public:
    virtual ~IActivatorProcessor() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// These two act as one deactivator among others, so they never override another reason to stay off.
class AbilityActivatorProcessor : public Object, public IActivatorProcessor {
    REFLECTED(AbilityActivatorProcessor, Object)

    void Activate() override { _ability->RemoveDeactivator(this); }
    void Deactivate() override { _ability->AddDeactivator(this); }

    Handle<AbilityBase> _ability;
};

class UnitActivatorProcessor : public Object, public IActivatorProcessor {
    REFLECTED(UnitActivatorProcessor, Object)

    void Activate() override { _unit->RemoveDeactivator(this); }
    void Deactivate() override { _unit->AddDeactivator(this); }

    Handle<UnitBase> _unit;
};

class DebugActivatorProcessor : public Object, public IActivatorProcessor {
    REFLECTED(DebugActivatorProcessor, Object)

    void Activate() override;
    void Deactivate() override;
};

// Switches one target by the state of a controller tree. The target is off from injection until Initialize.
class Activator : public Object {
    REFLECTED(Activator, Object)

public:
    std::shared_ptr<ActivatorController> Controller;
    std::shared_ptr<IActivatorProcessor> Processor;

    bool State() const { return Controller && Controller->State(); }
    void OnInjected() override;
    void Initialize();
    // The target keeps its last setting.
    void Dispose();

private:
    void UpdateActivation();

    Subscription _subscription;
};

// Runs an activator for as long as its object lives.
class ActivatorComponent : public Component {
    REFLECTED(ActivatorComponent, Component)

public:
    cr::Activator Activator;

private:
    void OnInjected() override { Activator.OnInjected(); }
    void OnFirstFrame() override { Activator.Initialize(); }
    void OnDestroyed() override { Activator.Dispose(); }
};

}  // namespace cr
