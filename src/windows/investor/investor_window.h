#pragma once

#include <memory>
#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class Button;
class CurrencyAmount;
class IAdManager;
class IInvestorManager;
class Image;
class Label;
class PulseAnimation;
class ToggleableWidget;

// One reward of the investor's offer: its amount and icon, and its name where the row has room for one.
class InvestorRewardItemView : public Component {
    REFLECTED(InvestorRewardItemView, Component)

public:
    void Init(const CurrencyAmount& reward);

private:
    Handle<Label> valueText;
    Handle<Label> typeText;  // may be empty
    Handle<Image> iconImage;
};

// An icon and a label side by side, for templates to fill.
class IconWithLabelView : public Component {
    REFLECTED(IconWithLabelView, Component)

public:
    Handle<Image> Icon;
    Handle<cr::Label> Label;
};

// The investor's offer: what he pays, taken as it is or multiplied after a rewarded ad. A press of either button holds
// both; a watched ad claims through the investor even when the window has gone meanwhile, and an ad that is skipped or
// fails gives the buttons back. The investor closes the window when the offer is claimed or he leaves.
class InvestorWindow : public PayloadWindow<InvestorWindow> {
    REFLECTED(InvestorWindow, PayloadWindow<InvestorWindow>)

public:
    struct Payload {
        std::vector<std::shared_ptr<CurrencyAmount>> Rewards;
        float Multiplier = 1;
    };

    void Initialize(const Payload& payload);

private:
    void ViewRewards();
    void RefreshAdButton();
    void ClaimBase();
    void ClaimAd();
    void SetButtonsActive(bool isActive);
    static void OnAdMissed(Handle<InvestorWindow> window);

    Handle<Label> multiplierLabel;
    Handle<Button> claimBaseButton;
    Handle<Button> claimAdButton;
    std::vector<Handle<InvestorRewardItemView>> _investorRewardItemViews;
    Handle<ToggleableWidget> adButtonToggleableWidget;
    Handle<PulseAnimation> adButtonPulseAnimation;
    Injected<IInvestorManager> _investorManager;
    Injected<IAdManager> _adManager;
    Payload _payload;
    bool _isWaitingForAnswer = false;  // a press is being answered: both buttons stay held
};

}  // namespace cr
