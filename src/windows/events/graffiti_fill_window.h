#pragma once

#include "engine/core/disposable_action.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "ui/windows/payload_window.h"

namespace cr {

class CanvasGroup;
class EnemyGraffitiConfig;
class GraffitiFillProcessor;
class Image;
class PlayerGraffitiConfig;
class RawImage;

// The painting of a wall: the rival picture under the outline of the player's, which a finger sprays into view. A
// bar follows the painted share; once the painting is complete a well-done panel fades in, the window reports
// CompleteAction and closes. A window closed before that reports nothing. It is never pooled: each painting is
// a fresh window with a fresh painter.
class GraffitiFillWindow : public PayloadWindow<GraffitiFillWindow> {
    REFLECTED(GraffitiFillWindow, PayloadWindow<GraffitiFillWindow>)

public:
    struct Payload {
        const cr::PlayerGraffitiConfig* PlayerGraffitiConfig = nullptr;
        const cr::EnemyGraffitiConfig* EnemyGraffitiConfig = nullptr;
    };

    DisposableAction<> CompleteAction;
    DisposableAction<float> ProgressChangedAction;

    void Initialize(const Payload& payload);

private:
    void OnDispose() override { _painterSubscription.Dispose(); }
    void OnProgressChanged(float progress);
    Task<> Finish();

    Handle<Image> _enemyGraffitiImage;
    Handle<Image> _playerGraffitiOutlineImage;
    Handle<RawImage> _playerGraffitiImage;
    Handle<Image> _progressBar;
    Handle<CanvasGroup> _wellDoneGroup;
    Handle<GraffitiFillProcessor> _graffitiFillProcessor;
    Handle<CanvasGroup> _hint;

    Subscription _painterSubscription;
    bool _hintFaded = false;
    bool _isFinishing = false;
};

}  // namespace cr
