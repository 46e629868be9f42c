#include "ui/toasts/system_message_popup.h"

#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"

namespace cr {

DESCRIBE(SystemMessagePopup) {
    FIELD(msgTransform);
    FIELD(canvasGroup);
    FIELD(text);
}

void SystemMessagePopup::OnCreated() {
    constexpr float rise = 150;
    _sequence = TweenSequence(this)
                    .Append(TweenLocalPosition(*msgTransform, {0, rise, 0}, 1.5f))
                    .Join(TweenAlpha(canvasGroup, 1, 0.3f))
                    .Insert(0.7f, TweenAlpha(canvasGroup, 0, 1.5f));
    _sequence.SetReusable().OnComplete([this] { Close(); }).Pause();
}

void SystemMessagePopup::Initialize(std::string_view message) {
    GetObject().SetActive(true);
    ShowMessage(message);
}

void SystemMessagePopup::ShowMessage(std::string_view message) {
    canvasGroup->SetAlpha(0);
    text->SetText(message);
    _sequence.Restart();
}

void SystemMessagePopup::Close() {
    GetObject().SetActive(false);
    _sequence.Rewind();
    OnClosed.Invoke();
}

}  // namespace cr
