#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class CanvasGroup;
class Label;

// A short message that rises, fades in and out over 2.2 seconds and then switches itself off.
class SystemMessagePopup : public Component {
    REFLECTED(SystemMessagePopup, Component)

public:
    // When it has switched itself off, ready to be shown again.
    DisposableAction<> OnClosed;

    // Switches it on and shows the text from the start.
    void Initialize(std::string_view text);
    void ShowMessage(std::string_view text);

private:
    void OnCreated() override;
    void Close();

    Handle<Transform> msgTransform;  // what rises
    Handle<CanvasGroup> canvasGroup;
    Handle<Label> text;
    TweenSequence _sequence;  // built once and played again
};

}  // namespace cr
