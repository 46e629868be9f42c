#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "ui/windows/payload_window.h"

namespace cr {

class CanvasGroup;
class Image;
class LocationBattleTimerPanel;

// The warning that a storage wave is a minute away: flags fill in from the edges, the sign in the middle fades in,
// and after a few seconds it all shrinks away into the countdown of the HUD, which it reveals.
class AttackWarningWindow : public PayloadWindow<AttackWarningWindow> {
    REFLECTED(AttackWarningWindow, PayloadWindow<AttackWarningWindow>)

public:
    struct Payload {
        // The countdown to reveal; null when a script opened the warning.
        LocationBattleTimerPanel* Panel = nullptr;
    };

    void Initialize(const Payload& payload);

    void SetStartParametrAnim();
    void StartAnim();
    void ChangeActiveCloseButtons(bool isActive);
    // Shrinks away, unless the player has closed the window meanwhile.
    void AutoClose();
    void CloseAnim();

private:
    void OnDispose() override;
    void StopTweens();

    Handle<Image> _leftRedFlag;
    Handle<Image> _rightRedFlag;
    Handle<Image> _topWhiteFlag;
    Handle<Image> _downWhiteFlag;
    Handle<Image> _centerFlag;
    Handle<Image> _backgroudImage;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Transform> _parent;
    Handle<Transform> _pointStart;
    Handle<Transform> _pointEnd;
    float _speedAnim = 0.3f;
    float _activeCloseButtons = 0.5f;
    float _autoClose = 3;
    Color _alpha{1, 1, 1, 1};
    Ease _ease = Ease::OutExpo;

    Handle<LocationBattleTimerPanel> _panel;
    bool _isClosing = false;
};

}  // namespace cr
