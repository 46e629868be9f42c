/*
 * Moves a controller through its states, storing each state before StateChanged is raised, so a
 * listener that reads CurrentState sees the new one. An ending runs in a fixed order: state,
 * public event, subclass hook, Dispose.
 */
#include "world/characters/interactables/external/external_controller.h"

#include "world/characters/character.h"

namespace cr {

ExternalController::ExternalController(cr::Character& character) : _character(character) {
    // Named with its class because a virtual call made here could not reach a subclass's override
    // anyway.
    ExternalController::Construct();
}

void ExternalController::Construct() {
    SetState(ExternalState::Construct);
}

void ExternalController::Initialize() {
    SetState(ExternalState::Initialize);
}

void ExternalController::StartWorking() {
    SetState(ExternalState::Working);
    StartWokringInternal();
}

void ExternalController::OnFinished() {
    SetState(ExternalState::Finished);
    Finished.Invoke(*this);
    OnFinishedInternal();
    Dispose();
}

void ExternalController::OnAborted() {
    SetState(ExternalState::Aborted);
    Aborted.Invoke(*this);
    OnAbortedInternal();
    Dispose();
}

void ExternalController::SetState(ExternalState state) {
    _state = state;
    StateChanged.Invoke(state);
}

}  // namespace cr
