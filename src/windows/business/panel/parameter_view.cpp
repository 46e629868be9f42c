/*
 * Draws one parameter of a business as a row and buys its next level. Initialize binds the row to
 * a business and a config, and from then on subscriptions drive it: a level change redraws the
 * level, the bar and the price, a wallet change only the price part, and a click tries the
 * purchase. The ammunition row runs the same Initialize and puts its weapon subscription into the
 * same disposable, so one Dispose ends them all.
 */
#include "windows/business/panel/parameter_view.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/formatters/price_formatter.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/weapons/business_ammunition_weapon_ability.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "ui/elements/progress_bar.h"

namespace cr {

DESCRIBE(ParameterPriceView) {
    FIELD(Icon);
    FIELD(Label);
}

DESCRIBE(ParameterView) {
    FIELD(_levelLabel);
    FIELD(_levelFormat);
    FIELD(_nameLabel);
    FIELD(_iconImage);
    FIELD(_descriptionLabel);
    FIELD(_progressBar);
    FIELD(_priceView);
    FIELD(_borderLabel).Optional();
    FIELD(_upgradeButton);
    FIELD(_inactiveButtonSprite).Required();
}

void ParameterView::Initialize(Business& business, const cr::ParameterConfig& config) {
    // A row can be bound again to another business. Without this the old listeners would stay
    // beside the new ones, and one click would run Upgrade twice.
    _disposable.Dispose();
    _business = &business;
    _businessUpgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    _parameterContainer = business.GetAbility<ParameterContainerAbility>();
    Require(_businessUpgradeAbility && _parameterContainer, "A parameter row needs a business with parameters");
    _config = &config;
    _parameter = _parameterContainer->TryGetParameter(config.Type);
    Require(_parameter, "The business " + business.ToString() + " lacks a parameter of its config");
    // Taken from the button only once, because RefreshPrice swaps the image's sprite: a later
    // Initialize could otherwise pick up the inactive plate as the active one.
    if (!_activeButtonSprite) {
        _activeButtonSprite = _upgradeButton->GetComponent<Image>()->GetSprite();
    }

    // Refresh reads the config, the parameter, the upgrade ability and the active sprite, so all
    // of them are set before this subscription asks for its first call.
    _parameter->OnLevelChanged.AddListener(this, &ParameterView::Refresh).WithInvoke().AddTo(_disposable);
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { RefreshPrice(); })
        .AddTo(_disposable);
    _upgradeButton->Clicked.AddListener(this, &ParameterView::Upgrade).AddTo(_disposable);

    _nameLabel->SetText(config.GetLocalizedName());
    _iconImage->GetObject().SetActive(config.Icon != nullptr);
    _iconImage->SetOverrideSprite(config.Icon);
    _descriptionLabel->SetText(config.GetLocalizedDescription());
}

void ParameterView::Refresh() {
    // Levels count from zero inside, so level 0 is shown as 1.
    _levelLabel->SetText(Format(_levelFormat.ToString(), _parameter->Level() + 1));
    _progressBar->SetValue(_businessUpgradeAbility->GetParameterProgress(*_config));
    RefreshPrice();
}

void ParameterView::RefreshPrice() {
    const auto* price = _businessUpgradeAbility->CurrentParameterConfigPrice(*_config);
    const bool isAtBorder = _businessUpgradeAbility->IsParameterUpgradedToMax(*_config);
    if (price && price->PriceResource && price->PriceProgression) {
        _priceView->Icon->SetOverrideSprite(price->PriceResource->Config.Get<parts::MainIcon>());
        const double current = _walletManager->GetCurrency(price->PriceResource);
        // The progression takes the zero-based level, not the number on the label: a row that
        // shows 5 asks for GetValue(4).
        const double target = price->PriceProgression->GetValue(_parameter->Level());
        // Holding exactly the price counts as enough, so 100 of 100 takes the first format.
        _priceView->Label->SetText(current >= target ? PriceFormatter::BuildPriceEnoughCurrency(current, target)
                                                     : PriceFormatter::BuildPriceNotEnoughCurrency(current, target));
    }
    // The ability decides whether the button works; the comparison above only picks how the price
    // is written.
    const bool canBuy = _businessUpgradeAbility->AssertParameterUpgradeAbility(*_config);
    _upgradeButton->SetInteractable(canBuy);
    _upgradeButton->GetComponent<Image>()->SetSprite(canBuy ? _activeButtonSprite : _inactiveButtonSprite);
    _priceView->GetObject().SetActive(!isAtBorder && price);
    // The label is optional, so a row without one just hides its price at the mark. The text is
    // set even while the label is off.
    if (_borderLabel) {
        _borderLabel->GetObject().SetActive(isAtBorder);
        _borderLabel->SetText(Translate(_businessUpgradeAbility->IsBusinessUpgradedToMax()
                                            ? "BusinessPanel/ParameterDone"
                                            : "BusinessPanel/ParameterAtMark"));
    }
}

void ParameterView::Upgrade() {
    // Only a purchase that went through is heard. Nothing is redrawn here, as the row follows
    // OnLevelChanged.
    if (_businessUpgradeAbility->TryUpgradeParameter(*_config)) {
        _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().BusinessUpgrade);
    }
}

DESCRIBE(ParameterAmmunitionView) {
    FIELD(_nextIcon);
}

void ParameterAmmunitionView::Initialize(Business& business, const cr::ParameterConfig& config) {
    // The base comes first: it empties the shared disposable, which would drop a weapon listener
    // added earlier, and it sets the config's icon, which ShowWeapons then replaces.
    ParameterView::Initialize(business, config);
    _ammunition = business.GetAbility<BusinessAmmunitionWeaponAbility>();
    // A business whose guards arm nobody has no next weapon to show, nor the badge that frames it.
    SceneObject& next = _nextIcon->GetObject().Parent() ? *_nextIcon->GetObject().Parent() : _nextIcon->GetObject();
    // With no parent both calls switch the same object.
    next.SetActive(_ammunition != nullptr);
    _nextIcon->GetObject().SetActive(_ammunition != nullptr);
    if (_ammunition) {
        _ammunition->OnWeaponChanged.AddListener(this, &ParameterAmmunitionView::ShowWeapons)
            .WithInvoke()
            .AddTo(Disposable());
    }
}

void ParameterAmmunitionView::ShowWeapons() {
    // The base turns the icon's object off when the config has no icon, so it is turned on again
    // for the weapon's.
    IconImage().GetObject().SetActive(true);
    IconImage().SetOverrideSprite(_ammunition->CurrentIcon());
    _nextIcon->SetOverrideSprite(_ammunition->NextIcon());
}

}  // namespace cr
