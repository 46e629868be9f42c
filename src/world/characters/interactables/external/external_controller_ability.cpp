/*
 * Installs a controller, runs it from OnUpdate and drops it once its state says it has ended.
 * Replacing one aborts the old before the new is stored.
 */
#include "world/characters/interactables/external/external_controller_ability.h"

#include "world/characters/interactables/external/external_controller.h"

namespace cr {

namespace {

bool HasEnded(const ExternalController& controller) {
    const ExternalState state = controller.CurrentState();
    return state == ExternalState::Finished || state == ExternalState::Aborted;
}

}  // namespace

DESCRIBE(ExternalControllerAbility) {}

void ExternalControllerAbility::SetExternalController(std::shared_ptr<ExternalController> controller) {
    // Unsubscribed before the abort, so the old controller's Aborted state does not reach
    // OnStateChanged in the middle of the swap.
    _disposable.Dispose();
    AbortRunning();
    DisableUpdates();
    _controller = std::move(controller);
    ExternalChanged.Invoke(_controller.get());
    if (!_controller) {
        return;
    }
    // Held here too, so that a listener that lets go of the ability mid-call leaves the controller whole.
    const std::shared_ptr<ExternalController> installed = _controller;
    installed->Initialize();
    // Listening starts before StartWorking, as a controller may end within that very call.
    installed->StateChanged.AddListener(this, &ExternalControllerAbility::OnStateChanged).AddTo(_disposable);
    installed->StartWorking();
    // Listeners may have replaced the controller by now, or it may have ended; updates are for one
    // that is still installed and running.
    if (_controller == installed && !HasEnded(*installed)) {
        EnableUpdates();
    }
}

void ExternalControllerAbility::RemoveExternal(const ExternalController& controller) {
    if (_controller.get() == &controller) {
        SetExternalController(nullptr);
    }
}

void ExternalControllerAbility::AbortRunning() {
    if (_controller && !HasEnded(*_controller)) {
        _controller->OnAborted();
    }
}

void ExternalControllerAbility::OnUpdate() {
    // The local copy keeps the controller alive through WorkUpdate, since finishing there makes
    // OnStateChanged clear _controller.
    if (const std::shared_ptr<ExternalController> controller = _controller) {
        controller->WorkUpdate();
    }
}

void ExternalControllerAbility::OnStateChanged() {
    if (_controller && HasEnded(*_controller)) {
        _disposable.Dispose();
        _controller = nullptr;
        DisableUpdates();
    }
}

}  // namespace cr
