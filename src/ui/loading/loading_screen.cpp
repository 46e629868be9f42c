/*
 * Separates the reported progress from the bar: Process sets the target, OnFrame moves the bar
 * toward it, and UntilFull waits on the bar, not the target.
 */
#include "ui/loading/loading_screen.h"

#include "ui/elements/progress_bar.h"

namespace cr {

DESCRIBE(LoadingScreen) {
    FIELD(_progressBar);
    FIELD(_speed);
}

void LoadingScreen::ShowImmediate() {
    _progressBar->SetValue(0);
    _currentProgress = 0;
    GetObject().SetActive(true);
}

Task<> LoadingScreen::Process(const DisposableAction<float>& progressChanged) {
    progressChanged.AddListener(this, [this](float progress) { _currentProgress = progress; }).AddTo(_disposable);
    return UntilFull();
}

Task<> LoadingScreen::Process(float value) {
    _currentProgress = value;
    return UntilFull();
}

void LoadingScreen::HideImmediate() {
    GetObject().SetActive(false);
}

void LoadingScreen::OnFrame() {
    // At a speed of 0.5, a jump from 0 to 1 takes two seconds to show.
    const float next = Clamp01(MoveTowards(_progressBar->Value(), _currentProgress, DeltaTime() * _speed));
    if (next != _progressBar->Value()) {
        _progressBar->SetValue(next);
    }
}

Task<> LoadingScreen::UntilFull() {
    co_await While([this] { return _progressBar->Value() < 1; });
    // The progress listener goes only now, once the bar is full.
    _disposable.Dispose();
}

}  // namespace cr
