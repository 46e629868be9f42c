#pragma once

#include "engine/scene/component.h"
#include "ui/loading/i_loading_screen.h"

namespace cr {

class ProgressBar;

// Runs its bar toward the latest progress at a fixed speed, never ahead of it, while its object is active.
class LoadingScreen : public Component, public ILoadingScreen {
    REFLECTED(LoadingScreen, Component)

public:
    void ShowImmediate() override;
    Task<> Process(const DisposableAction<float>& progressChanged) override;
    Task<> Process(float value) override;
    void HideImmediate() override;

private:
    void OnFrame() override;
    Task<> UntilFull();

    Handle<ProgressBar> _progressBar;
    float _speed = 0.5f;  // of the whole bar, per second
    float _currentProgress = 0;
    CompositeDisposable _disposable;
};

}  // namespace cr
