#pragma once

#include "engine/canvas/rect_transform.h"

namespace cr {

class Button;
class Image;
class ScrollButton;
class UIElement;

// The panel of a dialogue: a dimmed screen, the stack of bubbles and the prompt that ends it.
class DialogueView : public Component {
    REFLECTED(DialogueView, Component)

public:
    Handle<RectTransform> SpeechAnchor;
    Handle<UIElement> MainPanel;
    Handle<UIElement> SkipPanel;
    Handle<Image> FadeImage;
    Handle<Button> SkipButton;
    // Covers the screen: a tap anywhere advances, and a drag does not.
    Handle<ScrollButton> ScrollSkipButton;
};

}  // namespace cr
