#include "ui/tutorial/tutorial_highlight.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/tween/transform_tweens.h"
#include "ui/windows/window.h"

namespace cr {
namespace {

// The upright box on the screen around a rectangle in the transform's own units.
Rect OnScreen(const RectTransform& transform, const Rect& local) {
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = transform.GetTransform().TransformPoint(Vec3(local.Min() + local.Size() * corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

DESCRIBE(TutorialHighlight) {
    FIELD(_screenMargin);
    FIELD(_hand).Optional();
    FIELD(_handAbove).Optional();
    FIELD(_handRight).Optional();
    FIELD(_handLeft).Optional();
    FIELD(_handAboveLeft).Optional();
    FIELD(_handAboveRight).Optional();
    FIELD(_handAboveLeftSteep).Optional();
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

// A button on the bottom bar would have its hand below the screen's edge, and a card above a line of text would have
// it over the text. Where every side is on a text, the hand takes below, above or slanted in over a corner, where it
// covers the least.
void TutorialHighlight::PointTheHand() {
    const Rect screen{0, 0, static_cast<float>(Engine::Current().Screen().Width),
                      static_cast<float>(Engine::Current().Screen().Height)};
    RectTransform* chosen = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<RectTransform>& hand :
         {_hand, _handAbove, _handRight, _handLeft, _handAboveLeft, _handAboveRight, _handAboveLeftSteep}) {
        if (!hand) {
            continue;
        }
        // A hand below or above may stand out past a side of the screen, as at a corner, but not past its foot or
        // head; the side hands only come where they are whole and clear of texts.
        const bool isSide = hand == _handRight || hand == _handLeft;
        const Rect rect = PlaceOf(*hand);
        const bool fits = isSide ? rect.Intersection(screen) == rect
                                 : rect.y >= screen.y && rect.y + rect.height <= screen.y + screen.height;
        if (!fits) {
            continue;
        }
        const float covered = CoveredText(rect);
        if (covered < least && (!isSide || covered == 0)) {
            chosen = hand.Get();
            least = covered;
            if (covered == 0) {
                break;
            }
        }
    }
    if (!chosen) {
        chosen = _hand.Get();
    }
    for (const Handle<RectTransform>& hand :
         {_hand, _handAbove, _handRight, _handLeft, _handAboveLeft, _handAboveRight, _handAboveLeftSteep}) {
        if (hand) {
            hand->GetObject().SetActive(hand.Get() == chosen);
        }
    }
}

// Where a hand would be on the screen: a switched-off one is not laid out, so it is worked out from the frame. The
// hands are square, and a turned one turns about its pivot, which a corner's hand has at that corner: its square
// swings round with it.
Rect TutorialHighlight::PlaceOf(const RectTransform& hand) const {
    const Rect frame = _self->ScreenRect();
    const float pixels = _self->Width() > 0 ? frame.width / _self->Width() : 1;
    const Vec2 size = hand.SizeDelta() * pixels;
    const Vec2 pivot = frame.Min() + frame.Size() * hand.GetAnchors().Min + hand.AnchoredPosition() * pixels;
    const Vec2 middle = pivot + Vec2(hand.GetTransform().LocalRotation() * Vec3(size * (Vec2(0.5f) - hand.Pivot()), 0));
    return Rect::FromMinMax(middle - size * 0.5f, middle + size * 0.5f);
}

// How much of the screen's texts the rectangle covers, the framed window's as well as the lesson's own: a window's
// price beside the framed button counts. Texts of the frame itself, and those of the framed piece that lie within it,
// do not: the hand may lie on the piece it points at.
float TutorialHighlight::CoveredText(const Rect& rect) const {
    float covered = 0;
    const Transform* top = &GetTransform();
    while (top->Parent()) {
        top = top->Parent();
    }
    // A framed piece of a window has the window's sheet under it: the texts of what lies beneath are out of sight.
    const Window* window = _target ? _target->GetObject().GetComponentInParent<Window>() : nullptr;
    for (const Label* label : top->GetObject().GetComponentsInChildren<Label>()) {
        if (!label->IsActiveAndEnabled() || label->Text().empty() || label->GetObject().IsInside(GetObject())) {
            continue;
        }
        if (window && !label->GetObject().IsInside(window->GetObject())) {
            continue;
        }
        // What counts is where the letters are: a short text in a wide row leaves the rest of the row free.
        const Rect place = OnScreen(label->GetRectTransform(), label->TextRect());
        // A price that stands out above its button is read, though it belongs to the piece.
        if (_target && label->GetObject().IsInside(_target->GetObject()) &&
            _target->ScreenRect().Intersection(place) == place) {
            continue;
        }
        const auto cover = [&rect](const Rect& read) {
            const Rect common = read.Intersection(rect);
            return common.IsEmpty() ? 0 : common.width * common.height;
        };
        covered += cover(place);
        // An icon in a line with a text is read with it: a price's coin or gem before its amount. A button or a plate
        // beside the text is not read, and neither is the picture over a button's name.
        const SceneObject* row = label->GetObject().Parent();
        if (!row || !row->GetComponent<HorizontalLayout>()) {
            continue;
        }
        for (const SceneObject* sibling : row->Children()) {
            const auto* icon = sibling->GetComponent<Image>();
            if (sibling != &label->GetObject() && icon && icon->IsActiveAndEnabled() && icon->ShownSprite() &&
                !icon->IsRaycastTarget() && sibling->Children().empty()) {
                covered += cover(icon->GetRectTransform().ScreenRect());
            }
        }
    }
    return covered;
}

Routine TutorialHighlight::PlayScaleAnimation() {
    _scaleTween.Kill();
    GetTransform().SetLocalScale(Vec3(2));
    _scaleTween = TweenScale(GetTransform(), 1, 0.25f);
    co_await _scaleTween;
}

}  // namespace cr
