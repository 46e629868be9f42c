#pragma once

#include "economy/business/business.h"
#include "engine/core/date_time.h"
#include "engine/core/disposable.h"
#include "framework/updates/updatable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessLevelConfig;
class BusinessUpgradeAbility;
class Button;
class IAdManager;
class Image;
class ITimeManager;
class IShopManager;
class IWalletManager;
class Label;
class Sprite;
class ToggleableWidget;

// Counts a business's construction down and offers to finish it for hard currency, at the step's skip price shrunk
// to the time that is left, or for a rewarded ad. A skip leaves 1.5 seconds of construction. The window closes itself
// when the construction is over.
class BusinessSkipUpgradeWindow : public PayloadWindow<BusinessSkipUpgradeWindow>, public IUpdatable {
    REFLECTED(BusinessSkipUpgradeWindow, PayloadWindow<BusinessSkipUpgradeWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
        // Without it the window only counts down.
        bool IsCanSkip = false;
    };

    // Skipping is not offered in the last seconds, which the player could not use.
    static constexpr double SkipHiddenBelowSeconds = 2;
    // What a skip leaves of the construction, so that the player sees it end.
    static constexpr float SecondsLeftAfterSkip = 1.5f;

    void Initialize(const Payload& payload);
    void OnUpdate() override;

private:
    void OnDispose() override;

    void Redraw();
    void SkipForCurrency();
    void SkipForAd();
    void OnAdEnded(bool isWatched);
    void OnLevelChanged();
    const BusinessLevelConfig& Step() const;
    Duration Remaining() const;

    Injected<IAdManager> _adManager;
    Injected<ITimeManager> _timeManager;
    Injected<IWalletManager> _walletManager;
    Injected<IShopManager> _shopManager;

    Handle<Label> _titleLabel;
    Handle<Label> _timeLabel;
    Handle<Image> _businessIconImage;
    Handle<Label> _businessLevelLabel;
    Handle<Image> _nextBusinessIconImage;
    Handle<Label> _nextBusinessLevelLabel;
    Handle<Button> _skipButtonHardCurrency;
    Handle<Label> _skipButtonHardCurrencyValue;
    Handle<Image> _skipButtonHardCurrencyImage;
    const Sprite* _constructionIcon = nullptr;  // the current icon of a business that is built for the first time
    Handle<Image> _smallIconImage;
    Handle<Button> _adRewardButton;
    Handle<ToggleableWidget> _adRewardToggleableWidget;  // whether an ad is ready

    Payload _payload;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    // A skip under way: a level change does not close the window then. A skip that could not be paid, or an ad that
    // was not ready, leaves it set.
    bool _isTrySkip = false;
    bool _isLevelChanged = false;  // while this showing lasted; an ad that was not watched closes the window then
    CompositeDisposable _showing;  // what one showing subscribed, dropped before the next
};

}  // namespace cr
