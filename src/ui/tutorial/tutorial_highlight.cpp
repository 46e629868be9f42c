#include "ui/tutorial/tutorial_highlight.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(TutorialHighlight) {
    FIELD(_screenMargin);
    FIELD(_hand).Optional();
    FIELD(_handAbove).Optional();
}

void TutorialHighlight::OnCreated() {
    _canvas = GetComponentInParent<Canvas>();
    _self = GetObject().GetComponent<RectTransform>();
}

void TutorialHighlight::Setup(RectTransform& target, float scale) {
    Dispose();
    _target = &target;
    _scale = scale;
    // A piece that has a canvas of its own is lifted through that one, and gets its order back on release.
    Canvas* own = target.GetObject().GetComponent<Canvas>();
    Canvas& lifted = own ? *own : target.GetObject().AddComponent<Canvas>();
    if (own) {
        _ownCanvas = own;
        _ownOrder = own->IsSortedAlone() ? std::optional(own->SortingOrder()) : std::nullopt;
    } else {
        _targetCanvas = &lifted;
    }
    lifted.SetSortingOrder((_canvas ? _canvas->SortingOrder() : 0) + 1);
    Place();
}

void TutorialHighlight::Dispose() {
    _target = nullptr;
    if (_targetCanvas) {
        DestroyComponent(_targetCanvas.Get());
        _targetCanvas = nullptr;
    }
    if (_ownCanvas) {
        _ownCanvas->SetSortingOrder(_ownOrder);
        _ownCanvas = nullptr;
    }
}

void TutorialHighlight::OnLateFrame() {
    if (!_target) {
        return;
    }
    // A destroyed target is not followed.
    if (_target->IsBeingDestroyed()) {
        Dispose();
        return;
    }
    Place();
}

// The frame is the target's rectangle times the scale, kept clear of the screen's edges: a piece that runs to the
// edge, like the quest bar, gets a frame whose side stops short of it rather than one that is cut off.
void TutorialHighlight::Place() {
    const Transform* parent = GetTransform().Parent();
    const float pixels = parent ? parent->WorldScale().x : 1;
    if (pixels <= 0) {
        return;
    }
    const Rect target = _target->ScreenRect();
    const Vec2 half = target.Size() * _scale * 0.5f;
    const Vec2 margin(_screenMargin * pixels);
    const Vec2 screen = Engine::Current().Screen().Size();
    const Vec2 min = glm::max(target.Center() - half, margin);
    const Vec2 max = glm::max(glm::min(target.Center() + half, screen - margin), min);
    GetTransform().SetPosition(Vec3((min + max) * 0.5f, 0));
    _self->SetSize((max - min) / pixels);
    PointTheHand();
}

// A button on the bottom bar would have its hand below the screen's edge.
void TutorialHighlight::PointTheHand() {
    if (!_hand || !_handAbove) {
        return;
    }
    const bool isRoomBelow = _hand->ScreenRect().y >= 0;
    _hand->GetObject().SetActive(isRoomBelow);
    _handAbove->GetObject().SetActive(!isRoomBelow);
}

Routine TutorialHighlight::PlayScaleAnimation() {
    _scaleTween.Kill();
    GetTransform().SetLocalScale(Vec3(2));
    _scaleTween = TweenScale(GetTransform(), 1, 0.25f);
    co_await _scaleTween;
}

}  // namespace cr
