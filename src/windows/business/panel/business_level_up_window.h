#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/localization/localized_string.h"
#include "engine/tasks/task.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BaseChangeUIButtonActivity;
class BusinessConfig;
class BusinessLevelConfig;
class BusinessLevelUpConditionView;
class BusinessUpgradeAbility;
class BusinessUpgradeConfig;
class Button;
class CurrencyConfig;
class IAdManager;
class Image;
class IObjectCreator;
class IUnitManager;
class IShopManager;
class IWalletManager;
class Label;
class SmoothedBar;

// The purchase of a business's next level: what it requires (other businesses at their levels, and the price in
// each currency, each marked met or not), how long the construction takes, and the ways up: buy it and wait, or
// finish it almost at once, for the level's hard-currency skip price where it has one, else for a rewarded ad. An
// unmet business requirement goes to that business.
class BusinessLevelUpWindow : public PayloadWindow<BusinessLevelUpWindow> {
    REFLECTED(BusinessLevelUpWindow, PayloadWindow<BusinessLevelUpWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
    };

    // What a paid skip leaves of a construction, so that the player sees the building go up.
    static constexpr float SecondsLeftAfterSkip = 1.5f;

    void Initialize(const Payload& payload);
    // Stripes the requirement rows by their order.
    void ChangeBackgroundItemViews();

    const std::vector<Handle<BusinessLevelUpConditionView>>& ConditionViews() const { return _conditionViews; }

    // The construction time of a level as the buy button tells it.
    static std::string ConstructionTimeText(float seconds);

private:
    void OnOpenAnimationStart() override;
    void OnDispose() override;

    const BusinessLevelConfig& Step() const;
    void ClearRows();
    BusinessLevelUpConditionView& CreateRow();
    void RefreshButtons();
    bool CanBuy() const;
    bool CanSkip() const;
    bool CanSkipForAd() const;
    void Buy();
    void SkipForHardCurrency();
    void SkipForAd();

    Injected<IUnitManager> _unitManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IWalletManager> _walletManager;
    Injected<IShopManager> _shopManager;
    Injected<IAdManager> _adManager;

    Handle<Image> _iconImage;
    Handle<Label> _nameLabel;
    Handle<Label> _levelLabel;
    Handle<Label> _defaultUpgradeButtonLabel;
    LocalizedString _titleFormat;  // the level label, with {0} for the level
    Handle<SmoothedBar> _progressBar;
    Handle<BusinessLevelUpConditionView> _conditionPrefab;
    Handle<Transform> _conditionParent;
    Handle<Button> _defaultUpgradeButton;
    Handle<BaseChangeUIButtonActivity> _defaultUpgradeButtonActivity;
    Handle<Button> _skipButtonHardCurrency;
    Handle<BaseChangeUIButtonActivity> _skipHardCurrencyUpgradeButtonActivity;
    Handle<Label> _skipButtonHardCurrencyValue;
    Handle<Image> _skipButtonHardCurrencyImage;
    Handle<Button> _adUpgradeButton;
    Handle<BaseChangeUIButtonActivity> _adUpgradeButtonActivity;
    float _minAdUpgradeTime = 0;  // seconds: a shorter construction is not worth an ad

    Handle<cr::Business> _business;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    const BusinessUpgradeConfig* _businessUpgradeConfig = nullptr;
    std::vector<Handle<BusinessLevelUpConditionView>> _conditionViews;
    bool _isClickSkip = false;     // a skip was bought in this showing
    CompositeDisposable _showing;  // what this showing subscribed
};

// Closes the windows and flies the camera to the first business of the config, which then opens its own window.
// It outlives the window that starts it.
Task<> GoToBusiness(IWindowManager* windowManager, IUnitManager* unitManager, const BusinessConfig* config);

}  // namespace cr
