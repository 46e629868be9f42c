#pragma once

#include <string>

#include "engine/tween/ease.h"
#include "ui/overlays/floating_view.h"

namespace cr {

class CanvasGroup;
class Image;
class Label;
class Sprite;

// What a hit on a business has cost the player: the currency's icon and "-" the amount pop up over the building,
// stand a moment and rise away. Its owner reuses it once it has gone.
class DropResourceFloatingCanvas : public FloatingView {
    REFLECTED(DropResourceFloatingCanvas, FloatingView)

public:
    // From the start of the animation to its end.
    bool IsView() const { return _isView; }

    // Starts again from the beginning, also on an overlay that was shown before.
    void Setup(const Sprite* icon, const std::string& amount);
    // The overlay shows only through Setup.
    void SetActiveView(bool) override {}

private:
    void OnCreated() override { ResetView(); }
    void ResetView();
    void Hide();

    Handle<Image> _iconImage;
    Handle<Label> _amountText;
    Handle<CanvasGroup> _canvasGroup;  // on the part that moves
    Handle<Transform> _startPos;
    float _speedAnim = 0.3f;
    float _wait = 0.5f;
    float _deltaMove = 100;
    Ease _ease = Ease::OutCubic;
    bool _isView = false;
};

}  // namespace cr
