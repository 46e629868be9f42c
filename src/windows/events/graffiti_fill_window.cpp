/*
 * Turns the fill processor's progress into the bar, the window's own progress event and, at 1, the
 * closing sequence. Initialize sets the pictures and subscribes to the processor;
 * OnProgressChanged then drives the window until it starts Finish.
 */
#include "windows/events/graffiti_fill_window.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/tween/canvas_tweens.h"
#include "world/events/graffiti/graffiti_configs.h"
#include "world/events/graffiti/graffiti_fill_processor.h"

namespace cr {
namespace {

constexpr float HintFadeSeconds = 0.5f;
constexpr double PauseSeconds = 1;
constexpr float WellDoneFadeSeconds = 0.5f;

}  // namespace

DESCRIBE(GraffitiFillWindow) {
    FIELD(_enemyGraffitiImage);
    FIELD(_playerGraffitiOutlineImage);
    FIELD(_playerGraffitiImage);
    FIELD(_progressBar);
    FIELD(_wellDoneGroup);
    FIELD(_graffitiFillProcessor);
    FIELD(_hint);
}

void GraffitiFillWindow::Initialize(const Payload& payload) {
    // Either config may be null, and its pictures then get no sprite.
    _enemyGraffitiImage->SetSprite(payload.EnemyGraffitiConfig ? payload.EnemyGraffitiConfig->GraffitiSprite : nullptr);
    _playerGraffitiOutlineImage->SetSprite(
        payload.PlayerGraffitiConfig ? payload.PlayerGraffitiConfig->GraffitiOutlineSprite : nullptr);
    _playerGraffitiImage->SetSprite(payload.PlayerGraffitiConfig ? payload.PlayerGraffitiConfig->GraffitiMainSprite
                                                                 : nullptr);
    _progressBar->SetFillAmount(0);
    _wellDoneGroup->SetAlpha(0);
    _painterSubscription =
        _graffitiFillProcessor->ProgressChangedAction.AddListener(this, &GraffitiFillWindow::OnProgressChanged);
}

void GraffitiFillWindow::OnProgressChanged(float progress) {
    // The exchange returns the old flag, so only the first report fades the hint.
    if (!std::exchange(_hintFaded, true)) {
        TweenAlpha(_hint, 0, HintFadeSeconds);
    }
    _progressBar->SetFillAmount(progress);
    ProgressChangedAction.Invoke(progress);
    // The flag and the dropped subscription keep a later report from starting Finish twice.
    if (progress >= 1 && !std::exchange(_isFinishing, true)) {
        _painterSubscription.Dispose();
        Finish();
    }
}

// Takes about 2.5 seconds: a pause of 1, a fade of 0.5 and another pause of 1. CompleteAction
// fires before Close because the wall's ability drops its listeners once the window closes.
Task<> GraffitiFillWindow::Finish() {
    co_await DelayUnscaled(PauseSeconds);
    co_await TweenAlpha(_wellDoneGroup, 1, WellDoneFadeSeconds);
    co_await DelayUnscaled(PauseSeconds);
    CompleteAction.Invoke();
    Close();
}

}  // namespace cr
