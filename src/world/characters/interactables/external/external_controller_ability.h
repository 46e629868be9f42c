#pragma once

#include <memory>

#include "framework/updates/updatable.h"
#include "world/characters/character.h"

namespace cr {

class ExternalController;

// Runs at most one external controller on its character, in every frame until the controller finishes or is
// aborted. Installing another aborts the one that runs.
class ExternalControllerAbility : public Ability<Character>, public IUpdatable {
    REFLECTED(ExternalControllerAbility, Ability<Character>)

public:
    // By SetExternalController, with the new controller or null.
    DisposableAction<ExternalController*> ExternalChanged;

    ExternalController* Controller() const { return _controller.get(); }
    bool HasExternalController() const { return _controller != nullptr; }

    void SetExternalController(std::shared_ptr<ExternalController> controller);
    // Only when it is the installed one.
    void RemoveExternal(const ExternalController& controller);

private:
    void Dispose() override { _disposable.Dispose(); }
    void OnUpdate() override;
    void OnStateChanged();
    void AbortRunning();

    std::shared_ptr<ExternalController> _controller;
    CompositeDisposable _disposable;  // the installed controller's state
};

}  // namespace cr
