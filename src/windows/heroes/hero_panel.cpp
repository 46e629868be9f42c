/*
 * Shows a business's hero with its level and income factor, and opens the window that fits when
 * the button is clicked. Initialize finds the business's hero ability, subscribes to it and sets
 * the profit icon and caption once; from then on the ability's events rerun SetHero or
 * ShowLevelAndFactor. SetHero also keeps the portrait, which OnViewHero hands on for a hero still
 * to be unlocked.
 */
#include "windows/heroes/hero_panel.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "quests/conditions/i_condition.h"
#include "ui/widgets/toggleable_widget.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/get_new_heroes_window.h"
#include "windows/heroes/hero_upgrade_window.h"

namespace cr {

DESCRIBE(HeroPanel) {
    FIELD(iconHeroImage);
    FIELD(iconWalletImage);
    FIELD(heroButton);
    FIELD(factorText);
    FIELD(levelText);
    FIELD(proffitText);
    FIELD(unlockToggleableWidget);
    FIELD(outputLockalize);
    FIELD(condition);
}

void HeroPanel::Initialize(Business& business, CompositeDisposable& group) {
    _heroAppointmentAbility = business.GetAbility<HeroAppointmentAbility>();
    // The other methods use the ability without a null check, so it must be present from here on.
    Require(_heroAppointmentAbility != nullptr, "The hero panel needs a business with a hero");
    _heroAppointmentAbility->OnAppointmentChangeAction.AddListener(this, &HeroPanel::SetHero).AddTo(group);
    _heroAppointmentAbility->OnHeroLevelChangeAction.AddListener(this, &HeroPanel::ShowLevelAndFactor).AddTo(group);
    heroButton->Clicked.AddListener(this, &HeroPanel::OnViewHero).AddTo(group);

    const BusinessConfig& config = *business.BusinessConfig;
    const Sprite* profitIcon = nullptr;
    // The business's own hero profit icon wins; otherwise the main icon of the resource it earns
    // is taken. With neither, the image is hidden.
    if (const auto* icon = config.Configs.TryGet<parts::HeroProffitIcon>()) {
        profitIcon = icon->Value;
    } else if (const auto* income = config.TryGetPart<BusinessIncomeConfig>(); income && income->OutputResourceType) {
        const auto* main = income->OutputResourceType->Config.TryGet<parts::MainIcon>();
        profitIcon = main ? main->Value : nullptr;
    }
    iconWalletImage->GetObject().SetActive(profitIcon != nullptr);
    iconWalletImage->SetSprite(profitIcon);
    const auto* profitTerm = config.Configs.TryGet<parts::HeroProffitLocalize>();
    // The business's term comes first, and the panel's own key is the fallback.
    proffitText->SetText(profitTerm ? profitTerm->ToString() : Translate(outputLockalize));
    if (condition) {
        Inject(condition);
    }
    SetHero();
}

void HeroPanel::SetHero() {
    const HeroItemConfig* hero = _heroAppointmentAbility->HeroItemConfig();
    const auto* big = hero ? hero->Parts.TryGet<parts::BigIcon>() : nullptr;
    const auto* main = hero ? hero->Parts.TryGet<parts::MainIcon>() : nullptr;
    // Prefers the big portrait, then the main icon; null when there is no hero or it has neither.
    _heroIcon = big ? big->Value : main ? main->Value : nullptr;
    iconHeroImage->SetSprite(_heroIcon);
    ShowLevelAndFactor();
    unlockToggleableWidget->SetState(_heroAppointmentAbility->IsAppointment());
}

void HeroPanel::ShowLevelAndFactor() {
    if (const auto& hero = _heroAppointmentAbility->HeroItem()) {
        // A hero at level 4 is shown as 5, since levels count from zero. Without a hero item both
        // labels keep their text.
        levelText->SetText(CurrencyFormatter::ToShortCurrency(hero->Level() + 1));
        factorText->SetText("x" + Format("{0:f2}", _heroAppointmentAbility->FactorIncome()));
    }
}

void HeroPanel::OnViewHero() {
    // An unset condition lets the click through; one that does not hold makes the button do
    // nothing.
    if (condition && !condition->IsValid()) {
        return;
    }
    if (_heroAppointmentAbility->IsAppointment()) {
        // The empty list leaves the window nothing to browse, so it hides its arrows.
        _windowManager->Open<HeroUpgradeWindow>(
            HeroUpgradeWindow::Payload{_heroAppointmentAbility->HeroItemConfig(), {}});
    } else {
        _windowManager->Open<GetNewHeroesWindow>(
            GetNewHeroesWindow::Payload{_heroIcon, _heroAppointmentAbility->HeroItemConfig()});
    }
}

}  // namespace cr
