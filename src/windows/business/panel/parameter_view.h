#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/localization/localized_string.h"

namespace cr {

class BusinessAmmunitionWeaponAbility;
class BusinessUpgradeAbility;
class Button;
class CurrencyConfig;
class IAudioManager;
class IConfigProvider;
class Image;
class IWalletManager;
class Label;
class Parameter;
class ParameterConfig;
class ParameterContainerAbility;
class SmoothedBar;
class Sprite;

// The price of a parameter's next level: the currency and what the player has of what it costs.
class ParameterPriceView : public Component {
    REFLECTED(ParameterPriceView, Component)

public:
    Handle<cr::Image> Icon;
    Handle<cr::Label> Label;
};

// One row of the business panel: a parameter of the business with its level, how far it has come towards the
// present level's border, and the button that buys its next level. The row follows the parameter and the wallet
// by itself and lets go when it is destroyed.
class ParameterView : public Component {
    REFLECTED(ParameterView, Component)

public:
    const cr::ParameterConfig* ParameterConfig() const { return _config; }
    Button& UpgradeButton() const { return *_upgradeButton; }

    virtual void Initialize(Business& business, const cr::ParameterConfig& config);

protected:
    Image& IconImage() const { return *_iconImage; }
    // Dropped with the row, and at every Initialize.
    CompositeDisposable& Disposable() { return _disposable; }

private:
    void OnDestroyed() override { _disposable.Dispose(); }

    void Refresh();
    void RefreshPrice();
    void Upgrade();

    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    Injected<IAudioManager> _audioManager;

    Handle<Label> _levelLabel;
    LocalizedString _levelFormat;  // with {0} for the level as the player counts it
    Handle<Label> _nameLabel;
    Handle<Image> _iconImage;
    Handle<Label> _descriptionLabel;
    Handle<SmoothedBar> _progressBar;
    Handle<ParameterPriceView> _priceView;
    // Stands where the price was once the parameter is at its mark: what lets it go on, or that it is done.
    Handle<Label> _borderLabel;
    Handle<Button> _upgradeButton;
    const Sprite* _inactiveButtonSprite = nullptr;  // the button's plate while the level cannot be bought

    Handle<Business> _business;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<ParameterContainerAbility> _parameterContainer;
    const cr::ParameterConfig* _config = nullptr;
    Handle<Parameter> _parameter;
    const Sprite* _activeButtonSprite = nullptr;
    CompositeDisposable _disposable;
};

// The row of the weapon parameter: its icon is the weapon that the workers carry now, beside the one that its next
// levels bring.
class ParameterAmmunitionView : public ParameterView {
    REFLECTED(ParameterAmmunitionView, ParameterView)

public:
    void Initialize(Business& business, const cr::ParameterConfig& config) override;

private:
    void ShowWeapons();

    Handle<Image> _nextIcon;
    Handle<BusinessAmmunitionWeaponAbility> _ammunition;
};

}  // namespace cr
