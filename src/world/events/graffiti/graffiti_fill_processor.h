#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/core/disposable_action.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/services/injected.h"
#include "engine/tween/tween.h"
#include "framework/updates/updatable.h"
#include "world/events/graffiti/graffiti_grid.h"

namespace cr {

class AudioSource;
class AudioTrack;
class IAudioManager;
class RawImage;
class Sprite;

// Lets a finger spray the picture of its RawImage into view: each frame of a stroke stamps the brush into the image's
// mask, with stamps in between when the finger moves fast, and marks the grid cell under each stamp. When enough of
// the grid is covered the whole picture shows, and the painting is complete. A processor paints one picture in its
// life: once complete it stays so.
class GraffitiFillProcessor : public Component, public IPressHandler, public IDragHandler, public IUpdatable {
    REFLECTED(GraffitiFillProcessor, Component)

public:
    DisposableAction<> StartPaintAction;
    DisposableAction<> StopPaintAction;
    DisposableAction<float> ProgressChangedAction;
    // When the final reveal has played.
    DisposableAction<> CompleteAction;

    // The covered share of the grid over the share that counts as complete, up to 1.
    float Progress() const;
    bool IsComplete() const { return _isComplete; }
    const GraffitiGrid& Grid() const { return _grid; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnUpdate() override;

    // One stamp at a screen point; whether it covered a cell that was not covered before.
    bool Stamp(Vec2 screenPoint);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    // Builds the grid, the mask and the brush for the present size; false while there is no size.
    bool Prepare();
    Rect MeasuredRect() const;
    void Finish();
    void StopSpray();

    float _completeProgress = 0.6f;
    float _animationDuration = 0.5f;
    const Sprite* _brushTexture = nullptr;
    Vec2 _brushScale{0.25f, 0.25f};
    int _interpolationMaxCount = 4;
    int _interpolationMinDistance = 8;
    float _maskTextureScale = 1;
    float _maxMaskTextureSize = 512;
    float _gridScale = 2;
    float _gridTopPadding = 0;
    float _gridBottomPadding = 0;
    float _gridLeftPadding = 0;
    float _gridRightPadding = 0;
    const AudioTrack* _spraySound = nullptr;
    const AudioTrack* _completeSound = nullptr;

    Injected<IAudioManager> _audioManager;
    Handle<RawImage> _image;
    GraffitiGrid _grid;
    bool _isDrawing = false;
    int64_t _pointerId = 0;
    bool _isComplete = false;
    Vec2 _current{0};
    Vec2 _previous{0};
    Handle<AudioSource> _spraySource;
    Tween _revealTween;
};

}  // namespace cr
