#pragma once

namespace cr {

class Image;
class UIHighlight;

// Puts a pulsing glow over a piece of UI to show the player what to press.
class IUIHighlightManager {
public:
    virtual ~IUIHighlightManager() = default;

    // Replaces a highlight that the image has. It ends by itself after its pulses, unless its template pulses without
    // end; tie what should end it sooner to its Disposable.
    virtual UIHighlight& PlayHighlight(Image& target) = 0;
    // Ends it at once. A highlight that has ended already is left alone.
    virtual void DisposeHighlight(UIHighlight& highlight) = 0;
};

}  // namespace cr
