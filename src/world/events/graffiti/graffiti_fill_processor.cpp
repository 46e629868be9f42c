/*
 * Paints in two stages: the pointer handlers only record positions, and OnUpdate then stamps the
 * way from the last painted point to the newest one. Each stamp goes both into the mask, which
 * shows the picture, and into the grid, which measures coverage; a newly covered cell reports
 * progress and may lead to Finish. Prepare must have built the grid before anything is painted.
 * Disabling releases the mask and clears the visited cells, so an unfinished picture starts over.
 */
#include "world/events/graffiti/graffiti_fill_processor.h"

#include <algorithm>

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/paint_mask.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/rect_transform.h"

namespace cr {

DESCRIBE(GraffitiFillProcessor) {
    FIELD(_completeProgress);
    FIELD(_animationDuration);
    FIELD(_brushTexture).Required();
    FIELD(_brushScale);
    FIELD(_interpolationMaxCount);
    FIELD(_interpolationMinDistance);
    FIELD(_maskTextureScale);
    FIELD(_maxMaskTextureSize);
    FIELD(_gridScale);
    FIELD(_gridTopPadding);
    FIELD(_gridBottomPadding);
    FIELD(_gridLeftPadding);
    FIELD(_gridRightPadding);
    FIELD(_spraySound);
    FIELD(_completeSound);
}

float GraffitiFillProcessor::Progress() const {
    // A threshold of zero or less counts as reached and must not get to the division. With 0.6, a
    // covered share of 0.3 gives 0.5, and 0.75 is clamped to 1.
    if (_completeProgress <= 0) {
        return 1;
    }
    return std::clamp(_grid.GetVisitedPercent() / _completeProgress, 0.f, 1.f);
}

Rect GraffitiFillProcessor::MeasuredRect() const {
    // Y grows upwards here: a rect from 0 to 100 with a bottom padding of 10 and a top padding of
    // 20 is measured from 10 to 80.
    const Rect rect = GetObject().GetComponent<RectTransform>()->LocalRect();
    return Rect::FromMinMax({rect.x + _gridLeftPadding, rect.y + _gridBottomPadding},
                            {rect.x + rect.width - _gridRightPadding, rect.y + rect.height - _gridTopPadding});
}

void GraffitiFillProcessor::OnEnabled() {
    _image = GetObject().GetComponent<RawImage>();
    EnableUpdates();
    Prepare();
}

// A window lays itself out at the end of its first frame, so a processor that has no size yet tries again each frame
// until it has one. A complete processor that is shown again keeps its whole picture.
bool GraffitiFillProcessor::Prepare() {
    const Rect measured = MeasuredRect();
    // The empty check also protects the division by the measured width below.
    if (!_image || measured.IsEmpty()) {
        return false;
    }
    _grid = GraffitiGrid::Generate(measured, _brushScale, std::max(_gridScale, 1.f), _grid);
    // The limit applies to the width, and the height follows in proportion: at scale 1 and a limit
    // of 512, an 800 by 400 rect gets a 512 by 256 mask.
    const int width = static_cast<int>(std::min(_maxMaskTextureSize, measured.width * _maskTextureScale));
    const int height = static_cast<int>(measured.height / measured.width * static_cast<float>(width));
    PaintMask* mask = _image->Mask();
    if (!mask) {
        mask = &_image->CreateMask({width, height});
    }
    // At influence 0 the mask hides nothing; at 1 only the sprayed parts show.
    mask->Influence = _isComplete ? 0 : 1;
    return true;
}

void GraffitiFillProcessor::OnDisabled() {
    DisableUpdates();
    _revealTween.Kill();
    if (_image) {
        _image->ReleaseMask();
    }
    if (_grid.Valid()) {
        _grid.ClearVisited();
    }
    StopSpray();
}

void GraffitiFillProcessor::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored during a stroke, so the stroke keeps the first finger's
    // identifier and position.
    if (_isDrawing) {
        return;
    }
    _pointerId = event.PointerId;
    // Both points start at the finger, or the first update would draw a line from the end of the
    // last stroke.
    _current = _previous = event.Position;
    _isDrawing = true;
    if (_spraySound) {
        _spraySource = _audioManager->PlayLoop(_spraySound);
    }
    StartPaintAction.Invoke();
}

// Any finger that lifts ends the stroke.
void GraffitiFillProcessor::OnPointerUp(const PointerEvent& /*event*/) {
    if (!_isDrawing) {
        return;
    }
    _isDrawing = false;
    StopSpray();
    StopPaintAction.Invoke();
}

void GraffitiFillProcessor::OnDrag(const PointerEvent& event) {
    if (event.PointerId == _pointerId) {
        // Several drags within one frame leave just the last position for OnUpdate.
        _current = event.Position;
    }
}

void GraffitiFillProcessor::StopSpray() {
    if (AudioSource* source = _spraySource.Get()) {
        source->Stop();
    }
    // Clearing the handle lets OnDisabled call this again after the finger has lifted.
    _spraySource = {};
}

void GraffitiFillProcessor::OnUpdate() {
    if (!_grid.Valid() && !Prepare()) {
        return;
    }
    if (_isComplete || !_isDrawing || !_image || !_image->Mask() || !_brushTexture) {
        return;
    }
    const Vec2 delta = _current - _previous;
    const int distance = static_cast<int>(glm::length(delta));
    // With a minimum distance of 8, a move of 20 gives two steps: a stamp halfway and one at the
    // end. A move of 100 gives 12, cut to 4 by the default maximum. Below 16 only the end is
    // stamped.
    const int steps = std::min(_interpolationMaxCount, distance / std::max(_interpolationMinDistance, 1));
    bool covered = false;
    for (int i = 1; i < steps; ++i) {
        // Stamp stands left of the || so that it still runs once covered is true.
        covered = Stamp(_previous + delta * (static_cast<float>(i) / static_cast<float>(steps))) || covered;
    }
    covered = Stamp(_current) || covered;
    _previous = _current;
    if (!covered) {
        return;
    }
    ProgressChangedAction.Invoke(Progress());
    if (Progress() >= 1) {
        Finish();
    }
}

// Only the cell under the stamp's centre counts; a stamp off the measured rect paints but counts nothing.
bool GraffitiFillProcessor::Stamp(Vec2 screenPoint) {
    PaintMask* mask = _image ? _image->Mask() : nullptr;
    if (!mask || !_brushTexture) {
        return false;
    }
    const RectTransform& rectTransform = *GetObject().GetComponent<RectTransform>();
    const Vec2 local = rectTransform.ScreenToLocal(screenPoint);
    const Rect measured = MeasuredRect();
    const glm::ivec2 cell = _grid.LocalPointToCell(measured, local);
    const bool covered = _grid.SetVisited(cell.x, cell.y, true);
    const Rect rect = rectTransform.LocalRect();
    // Brush sizes are shares of the height, so the width share is corrected by the aspect: at 0.25
    // on a 400 by 200 rect, sx is 0.125 and sy 0.25, both 50 units.
    const float sx = _brushScale.x * rect.height / rect.width;
    const float sy = _brushScale.y;
    // The mask spans the whole rect, so the place is relative to that and not to the padded one
    // used for counting.
    const Vec2 place = (local - rect.Min()) / rect.Size();
    mask->Stamp(*_brushTexture, {place.x - sx / 2, place.y - sy / 2, sx, sy});
    return covered;
}

void GraffitiFillProcessor::Finish() {
    // Set before the reveal, so OnUpdate stops stamping and cannot finish twice. IsComplete is
    // therefore true before CompleteAction fires.
    _isComplete = true;
    _audioManager->PlayOneShot(_completeSound);
    PaintMask* mask = _image->Mask();
    _revealTween = TweenValue(this, mask->Influence, 0.f, _animationDuration,
                              [this](float influence) {
                                  // The mask is fetched anew at each step, as OnDisabled may have
                                  // released it.
                                  if (PaintMask* current = _image ? _image->Mask() : nullptr) {
                                      current->Influence = influence;
                                  }
                              })
                       .SetEase(Ease::InOutCubic)
                       .OnComplete([this] { CompleteAction.Invoke(); });
}

}  // namespace cr
