#pragma once

#include "engine/localization/localized_string.h"
#include "engine/scene/component.h"

namespace cr {

class Button;
class Image;
class Label;

// The ad that the game's own ad service shows: a card that counts down to its reward on the device's time, with a skip
// button and a button that stands for the advertiser's link.
class RewardedAdCard : public Component {
    REFLECTED(RewardedAdCard, Component)

public:
    // The player tapped the advertiser's button.
    DisposableAction<> Clicked;

    void Begin(float seconds);
    bool IsWatched() const { return _isStarted && _remaining <= 0; }
    bool IsSkipped() const { return _isSkipped; }

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }
    void OnFrame() override;
    void Redraw();

    LocalizedString _rewardIn;  // "Reward in {0}"
    Handle<Label> _countdown;
    Handle<Image> _progress;
    Handle<Button> _skipButton;
    Handle<Button> _actionButton;
    float _duration = 0;
    float _remaining = 0;
    bool _isStarted = false;
    bool _isSkipped = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
