/*
 * Plays a toast through a tween sequence that is built once and restarted for each message. Both
 * the end of the sequence and the quicker fade of Dismiss lead to Close, which resets the toast
 * and raises OnClosed so that its owner can reuse it.
 */
#include "ui/toasts/system_message_popup.h"

#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/frame/engine.h"
#include "engine/tween/canvas_tweens.h"

namespace cr {
namespace {

constexpr float DismissSeconds = 0.2f;
// A toast younger than this came with the window that opens, as the answer to the same tap.
constexpr double KeptSeconds = 0.3;

}  // namespace

DESCRIBE(SystemMessagePopup) {
    FIELD(msgTransform);
    FIELD(canvasGroup);
    FIELD(text);
}

void SystemMessagePopup::OnCreated() {
    _self = GetObject().GetComponent<RectTransform>();
    if (_self) {
        _ownPosition = _self->AnchoredPosition();
    }
    // The fade-in runs from 0 to 0.3 seconds, the rise from 0 to 1.5 and the fade-out from 0.7 to
    // 2.2.
    _sequence = TweenSequence(this)
                    .Append(TweenLocalPosition(*msgTransform, {0, Rise, 0}, 1.5f))
                    .Join(TweenAlpha(canvasGroup, 1, 0.3f))
                    .Insert(0.7f, TweenAlpha(canvasGroup, 0, 1.5f));
    _sequence.SetReusable().OnComplete([this] { Close(); }).Pause();
}

void SystemMessagePopup::Initialize(std::string_view message) {
    GetObject().SetActive(true);
    ShowMessage(message);
}

void SystemMessagePopup::ShowMessage(std::string_view message) {
    // A dismissal still running would fade and close the new message.
    _dismissal.Kill();
    _shownAt = Time().UnscaledNow;
    canvasGroup->SetAlpha(0);
    text->SetText(message);
    _sequence.Restart();
}

void SystemMessagePopup::PlaceClearOf(std::span<const Rect> keepClear) {
    const Transform* parent = GetTransform().Parent();
    if (!_self || !parent) {
        return;
    }
    const float pixels = parent->WorldScale().y;
    // Back to the template's place first, so that the shifts of repeated calls don't add up.
    _self->SetAnchoredPosition(_ownPosition);
    // Its own rectangle holds the plate whatever the text, which is not laid out yet.
    Rect band = _self->ScreenRect();
    // Stretched by the whole rise in screen pixels, so that the toast is clear all the way up: at
    // a parent scale of 2, 150 units add 300 pixels.
    band.height += Rise * pixels;
    const Rect screen{0, 0, static_cast<float>(Engine::Current().Screen().Width),
                      static_cast<float>(Engine::Current().Screen().Height)};
    const float shift = ClearShift(band, screen, keepClear, band.height / 4);
    // The shift is in pixels, so it is divided back into the parent's units; a scale of zero
    // leaves the toast in place.
    _self->SetAnchoredPosition(_ownPosition + Vec2(0, pixels > 0 ? shift / pixels : 0));
}

// Keeps the shift that covers the least area, and on a tie the one tried first. On a tall screen,
// take a band at y 100 with height 40, a step of 10 and a rectangle from 90 to 120: the overlap is
// 20 high in place, 10 at +10, 30 at -10 and none at +20, so the result is 20.
float SystemMessagePopup::ClearShift(Rect band, Rect screen, std::span<const Rect> keepClear, float step) {
    const auto covered = [&](float shift) {
        Rect moved = band;
        moved.y += shift;
        float area = 0;
        for (const Rect& rect : keepClear) {
            const Rect common = moved.Intersection(rect);
            area += common.IsEmpty() ? 0 : common.width * common.height;
        }
        return area;
    };
    const float lowest = screen.y - band.y;
    const float highest = screen.y + screen.height - band.y - band.height;
    float best = 0;
    float bestArea = covered(0);
    // Out from its own place, up first, one step further each way at a time.
    for (int i = 1; bestArea > 0 && step > 0 && i * step <= screen.height; ++i) {
        for (const float shift : {i * step, -i * step}) {
            if (shift < lowest || shift > highest) {
                continue;
            }
            const float area = covered(shift);
            if (area < bestArea) {
                best = shift;
                bestArea = area;
                if (area == 0) {
                    break;
                }
            }
        }
    }
    return best;
}

void SystemMessagePopup::Dismiss() {
    if (_dismissal.IsActive() || Time().UnscaledNow - _shownAt < KeptSeconds) {
        return;
    }
    // The sequence drives the same alpha, so it has to stop before the fade starts.
    _sequence.Pause();
    _dismissal = TweenAlpha(canvasGroup, 0, DismissSeconds).OnComplete([this] { Close(); });
}

void SystemMessagePopup::Close() {
    _dismissal.Kill();
    GetObject().SetActive(false);
    _sequence.Rewind();
    // Raised last, since a listener may hand the toast out again at once.
    OnClosed.Invoke();
}

}  // namespace cr
