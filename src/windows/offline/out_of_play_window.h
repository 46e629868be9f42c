#pragma once

#include "engine/core/math.h"
#include "ui/windows/window.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class IAdManager;
class IConfigProvider;
class IOutOfPlayManager;
class ITimeManager;
class Label;
class NormalizedPulseAnimation;
class ProgressBar;

// Offers the income of the time away: how long the player was gone, the cap on the paid time as a bar and in hours,
// the two amounts, and the factor that a watched ad multiplies them by. A press of either button holds both until its
// answer: a take pays and closes; an ad that is skipped, fails or is not ready gives them back. A pause closes the
// window without paying, and the offline income decides on the resume what it offers next.
class OutOfPlayWindow : public Window, public IDefaultWindow {
    REFLECTED(OutOfPlayWindow, Window)

public:
    static constexpr const char* MAX_TIME_KEY = "MAX_TIME_KEY";
    static constexpr const char* TIME_OUT_OF_PLAY_KEY = "TIME_OUT_OF_PLAY_KEY";

    void Initialize() override;

private:
    void Take();
    void TakeWithAd();
    void SetButtonsActive(bool isActive);
    void RedrawAdButton();
    void OnPause(bool isPause);
    // The ad's answer comes when the window may be gone; the payment does not depend on it.
    static void OnAdWatched(Handle<OutOfPlayWindow> window, Handle<IOutOfPlayManager> manager);
    static void OnAdMissed(Handle<OutOfPlayWindow> window);

    Injected<IConfigProvider> _configProvider;
    Injected<IOutOfPlayManager> _outOfPlayManager;
    Injected<IAdManager> _adManager;
    Injected<ITimeManager> _timeManager;

    Handle<Button> _takeButton;
    Handle<Button> _adButton;
    Handle<Label> _bucksText;
    Handle<Label> _bulletsText;
    Handle<Label> _maxTimeText;
    Handle<Label> _timeText;
    Handle<Label> _factorText;
    Handle<ProgressBar> _progressBar;
    Color _timeColor{1, 0.75f, 0.11f, 1};
    Handle<BaseChangeUIButtonActivity> _takeChangeUIButton;
    Handle<BaseChangeUIButtonActivity> _adChangeUIButton;
    Handle<NormalizedPulseAnimation> _adPulseAnimation;  // runs while an ad is ready

    bool _isWaitingForAnswer = false;  // a press is being answered: the buttons stay held
};

}  // namespace cr
