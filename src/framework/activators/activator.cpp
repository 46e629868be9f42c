/*
 * Switches a processor on or off to follow a controller's state. The processor is switched off on
 * injection, and the controller is initialised before anyone listens to it.
 */
#include "framework/activators/activator.h"

#include "engine/core/log.h"

namespace cr {

DESCRIBE(AbilityActivatorProcessor) {
    FIELD(_ability);
}

DESCRIBE(UnitActivatorProcessor) {
    FIELD(_unit);
}

DESCRIBE(DebugActivatorProcessor) {}

void DebugActivatorProcessor::Activate() {
    Log::Info("Activate");
}

void DebugActivatorProcessor::Deactivate() {
    Log::Info("Deactivate");
}

DESCRIBE(Activator) {
    FIELD(Controller).Required();
    FIELD(Processor).Required();
}

void Activator::OnInjected() {
    Inject(Controller);
    Processor->Deactivate();
}

void Activator::Initialize() {
    Controller->Initialize();
    _subscription = Controller->OnStateChanged.AddListener(this, &Activator::UpdateActivation).WithInvoke();
}

void Activator::Dispose() {
    // Unsubscribes first, so that a state change during the controller's own Dispose no longer
    // reaches the processor.
    _subscription.Dispose();
    Controller->Dispose();
}

void Activator::UpdateActivation() {
    State() ? Processor->Activate() : Processor->Deactivate();
}

DESCRIBE(ActivatorComponent) {
    FIELD(Activator).Required();
}

}  // namespace cr
