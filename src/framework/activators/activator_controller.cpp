/*
 * Carries a flag change from a leaf to the root of a controller tree. Initialize settles the
 * children before their parent; after that a child's event makes the parent compute its flag
 * again, and only a flip travels further up.
 */
#include "framework/activators/activator_controller.h"

#include "engine/services/injected.h"

namespace cr {

DESCRIBE(ActivatorController) {}

void ActivatorController::Initialize() {
    OnInitialize();
    // Needed even after the children have settled: a Not over a false child hears no event, yet
    // has to turn true here.
    UpdateState();
}

void ActivatorController::Dispose() {
    OnDispose();
    Disposable.Dispose();
}

void ActivatorController::UpdateState() {
    if (GetState() != _state) {
        _state = !_state;
        OnStateChanged.Invoke();
    }
}

void ActivatorController::Follow(ActivatorController& child) {
    // Subscribed before the child initializes, so that a flip during its Initialize is heard as
    // well.
    child.OnStateChanged.AddListener(this, &ActivatorController::UpdateState).AddTo(Disposable);
    child.Initialize();
}

DESCRIBE(CompositeActivatorController) {
    FIELD(Children);
}

void CompositeActivatorController::OnInjected() {
    for (const auto& child : Children) {
        Inject(child);
    }
}

void CompositeActivatorController::OnInitialize() {
    for (const auto& child : Children) {
        Follow(*child);
    }
}

void CompositeActivatorController::OnDispose() {
    for (const auto& child : Children) {
        child->Dispose();
    }
}

DESCRIBE(AllActivatorController) {}

DESCRIBE(AnyActivatorController) {}

DESCRIBE(DecoratorActivatorController) {
    FIELD(Child).Required();
}

DESCRIBE(NotActivatorController) {}

DESCRIBE(ManualActivatorController) {
    FIELD(_isOn).Named("state");
}

void ManualActivatorController::SetState(bool state) {
    _isOn = state;
    UpdateState();
}

}  // namespace cr
