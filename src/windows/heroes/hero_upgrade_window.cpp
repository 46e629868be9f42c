/*
 * Runs two windows: one shows a hero and raises its level, the other raises its stars. Their
 * upgrade buttons just ask the heroes manager; the redraw comes from the events that follow. In
 * the first window CheckChangeHero is the one path to a shown hero, taken on opening, on browsing
 * and on inventory changes. It renews the subscriptions tied to that hero in _itemDisposable,
 * while _disposable holds those that last as long as the window. The stars window keeps the hero
 * item from its payload throughout.
 */
#include "windows/heroes/hero_upgrade_window.h"

#include <algorithm>
#include <cmath>

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/config/business_config.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "meta/grades/grade_type_config.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/scouting/scouting_mission_type.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/widgets/ui_helper.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/characters_object_view.h"
#include "windows/heroes/exchange_tokens_window.h"
#include "windows/heroes/star_item_view.h"
#include "windows/recruiting/hero_recruiting_window.h"

namespace cr {

namespace {

// Accepts null, so callers can pass a token config that was not found; the result is then a null
// sprite.
const Sprite* MainIconOf(const InventoryItemConfig* config) {
    const auto* icon = config ? config->Parts.TryGet<parts::MainIcon>() : nullptr;
    return icon ? icon->Value : nullptr;
}

std::string NameOf(const HeroItemConfig& config) {
    const auto* name = config.Parts.TryGet<parts::Name>();
    return name ? name->ToString() : config.HeroName.ToString();
}

// The plate and the caption are looked up separately, so a grade may have one without the other.
// Whatever is missing keeps its earlier look: with four icons, grade 4 leaves the plate alone but
// still sets the text if the grades config knows it.
void ShowGrade(const HeroOrderGradesTypeConfig& grades, const std::vector<const Sprite*>& icons, int grade, Image& back,
               Label& text) {
    if (grade >= 0 && grade < static_cast<int>(icons.size())) {
        back.SetSprite(icons[grade]);
    }
    if (const GradeTypeConfig* config = grades.TryGet(grade)) {
        text.SetText(Translate(config->KeyLocalize));
        text.SetColor(config->TextColor);
    }
}

}  // namespace

DESCRIBE(HeroUpgradeWindow) {
    FIELD(gradeIcons);
    FIELD(gradeText);
    FIELD(nameText);
    FIELD(gradeBackImage);
    FIELD(proffitIconImage);
    FIELD(levelText);
    FIELD(powerTexts);
    FIELD(currentExpText);
    FIELD(priceText);
    FIELD(proffitText);
    FIELD(notificationUpgrade);
    FIELD(notificationUpgradeStars);
    FIELD(starItemViews);
    FIELD(openPanel);
    FIELD(recruitPanel);
    FIELD(proffitPanel);
    FIELD(upgradeButton);
    FIELD(upgradeStarsButton);
    FIELD(leftArrowButton);
    FIELD(rightArrowButton);
    FIELD(upgradeChangeUIButton);
    FIELD(needToUpgradeBlock);
    FIELD(enoughCurrencyColorText);
    FIELD(notEnoughCurrencyColorText);
    FIELD(recruitButton);
    FIELD(heroTokenIconImage);
    FIELD(progressBar);
    FIELD(progressText);
    FIELD(greyMaterial);
    FIELD(rawImage);
    FIELD(_charactersView);
    FIELD(levelLocalize);
}

void HeroUpgradeWindow::Initialize(const Payload& payload) {
    // The filter and the grades config below must be set before CheckChangeHero is called, because
    // UpdateViews dereferences both.
    _businesses = NewFilter<Business>().With<HeroAppointmentAbility>().Build(_disposable);
    _payload = payload;
    _heroesManager->CheckFirstOpen(_payload.HeroItemConfig);
    _heroOrderGradesTypeConfig = &_configProvider->Get<HeroOrderGradesTypeConfig>();
    // Goes through CheckChangeHero rather than UpdateViews, because an inventory change can turn
    // the shown hero from locked to owned, and the item must then be fetched and subscribed to.
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { CheckChangeHero(); })
        .AddTo(_disposable);
    _walletManager->OnCurrencyChanged
        .AddListener(this,
                     [this](const CurrencyConfig* currency) {
                         // Reads the payload when the event comes, so after browsing it compares
                         // with the currency of the hero now shown.
                         if (currency == _payload.HeroItemConfig->DefaultConfig->CurrencyUpgrade) {
                             UpdateViews();
                         }
                     })
        .AddTo(_disposable);
    upgradeButton->Clicked.AddListener(this, [this] { _heroesManager->TryUpgradeLevel(_heroItem.get()); })
        .AddTo(_disposable);
    upgradeStarsButton->Clicked
        .AddListener(this,
                     [this] {
                         // The stars window dereferences the item it is given, so it opens only
                         // for an owned hero.
                         if (_heroItem) {
                             _windowManager->Open<HeroUpgradeStarsWindow>(HeroUpgradeStarsWindow::Payload{_heroItem});
                         }
                     })
        .AddTo(_disposable);
    leftArrowButton->Clicked.AddListener(this, [this] { Browse(-1); }).AddTo(_disposable);
    rightArrowButton->Clicked.AddListener(this, [this] { Browse(1); }).AddTo(_disposable);
    recruitButton->Clicked.AddListener(this, &HeroUpgradeWindow::OnRecruit).AddTo(_disposable);
    CheckChangeHero();
    const bool hasList = !_payload.HeroItemConfigs.empty();
    leftArrowButton->GetObject().SetActive(hasList);
    rightArrowButton->GetObject().SetActive(hasList);
}

void HeroUpgradeWindow::LocalInit(const HeroItemConfig* config) {
    // The payload holds the current hero: Browse looks up its position from it and the currency
    // handler compares against it, so it is changed before the redraw.
    _payload.HeroItemConfig = config;
    CheckChangeHero();
}

void HeroUpgradeWindow::Browse(int step) {
    const auto& list = _payload.HeroItemConfigs;
    if (list.empty()) {
        return;
    }
    const auto found = std::ranges::find(list, _payload.HeroItemConfig);
    const int count = static_cast<int>(list.size());
    // A hero missing from the list is treated as standing first, so a step to the right then shows
    // the second entry.
    const int index = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    // Wraps at both ends. With four heroes, a step of -1 from index 0 gives -1 % 4 = -1, plus 4 is
    // 3, the last one; a step of 1 from index 3 gives 0. Without adding count the left step would
    // index below zero, since the remainder keeps its sign.
    LocalInit(list[((index + step) % count + count) % count]);
}

void HeroUpgradeWindow::OnRecruit() {
    // An offer that opens for this hero's tokens takes the place of the recruiting window. The
    // token config is the one stored by the latest UpdateViews.
    if (_offerManager->TryOpenOfferByHero(_heroTokenItemConfig, "HeroUpgradeWindow")) {
        return;
    }
    _windowManager->Open<HeroRecruitingWindow>();
}

void HeroUpgradeWindow::CheckChangeHero() {
    // Has to come before the new subscriptions. Otherwise a hero browsed away from would still
    // play its burst here, and repeated inventory changes would pile up callbacks on the same
    // hero.
    _itemDisposable.Dispose();
    _heroesManager->CheckFirstOpen(_payload.HeroItemConfig);
    _charactersView->SetHero(_payload.HeroItemConfig);
    // Null while the hero is not owned; UpdateViews chooses between the open and recruit panels by
    // it.
    _heroItem = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, _payload.HeroItemConfig);
    if (_heroItem) {
        const auto burst = [this](int, int) {
            _charactersView->PlayParticleUpgrade();
            UpdateViews();
        };
        _heroItem->LevelChangedAction.AddListener(this, burst).AddTo(_itemDisposable);
        _heroItem->StarPartsChangedAction.AddListener(this, burst).AddTo(_itemDisposable);
    }
    UpdateViews();
}

void HeroUpgradeWindow::UpdateViews() {
    const HeroItemConfig& config = *_payload.HeroItemConfig;
    notificationUpgrade->SetActive(false);
    ShowGrade(*_heroOrderGradesTypeConfig, gradeIcons, config.Grade, *gradeBackImage, *gradeText);
    nameText->SetText(NameOf(config));

    const double price = _heroesManager->PriceNextLevel(&config);
    const double balance = _walletManager->GetCurrency(config.DefaultConfig->CurrencyUpgrade);
    const std::string power = CurrencyFormatter::ToShortCurrency(_heroesManager->GetPower(&config));
    for (const Handle<Label>& label : powerTexts) {
        label->SetText(power);
    }
    // The slash joins the price to the balance, which has a label of its own.
    priceText->SetText("/" + CurrencyFormatter::ToShortCurrency(price));
    currentExpText->SetText(CurrencyFormatter::ToShortCurrency(balance));
    // A balance equal to the price counts as enough.
    currentExpText->SetColor(balance >= price ? enoughCurrencyColorText : notEnoughCurrencyColorText);
    upgradeChangeUIButton->ChangeActivity(_heroesManager->CanUpgradeLevel(&config));

    _heroTokenItemConfig = _heroesManager->GetHeroTokenItemConfig(&config);
    heroTokenIconImage->SetSprite(MainIconOf(_heroTokenItemConfig));

    const bool isOwned = _heroItem != nullptr;
    openPanel->SetActive(isOwned);
    recruitPanel->SetActive(!isOwned);
    // Greys the character of a hero not owned; the redraw after unlocking takes the material off
    // again.
    rawImage->SetMaterial(isOwned ? nullptr : greyMaterial);

    if (isOwned) {
        const int level = _heroItem->Level();
        const int maxLevel = _heroesManager->MaxLevel(_heroItem.get());
        // In a later location the cap may have fallen below the hero's level: it then shows the level itself.
        const int shownCap =
            _locationManager->CurrentLocationIndex() > 0 && maxLevel < level ? level + 1 : maxLevel + 1;
        // Level and cap count from zero and are shown one higher: level 4 with a maximum of 9
        // gives 5 and 10. With level 12 and the same maximum, a later location shows 13 and 13,
        // while at location index 0 it shows 13 and 10.
        levelText->SetText(Format("{0}/{1} {2}", CurrencyFormatter::ToShortCurrency(level + 1),
                                  CurrencyFormatter::ToShortCurrency(shownCap), Translate(levelLocalize)));
        for (const Business& business : *_businesses) {
            // Each pass hides the panel until the business with this hero shows it. The break is
            // needed, as another pass would hide it again.
            proffitPanel->SetActive(false);
            const auto* appointment = business.GetAbility<HeroAppointmentAbility>();
            if (appointment->HeroItemConfig() == &config) {
                proffitText->SetText("x" + Format("{0:f2}", _heroItem->FactorIncome()));
                const auto* icon = business.BusinessConfig->Configs.TryGet<parts::BusinessSmallIcon>();
                // The factor is shown even when the business has no small icon; just the image
                // goes.
                proffitIconImage->GetObject().SetActive(icon != nullptr);
                if (icon) {
                    proffitIconImage->SetSprite(icon->Value);
                }
                proffitPanel->SetActive(true);
                break;
            }
        }
    } else {
        levelText->SetText("");
        proffitText->SetText("");
        const int count = _heroTokenItemConfig ? _inventoryManager->Count(_heroTokenItemConfig) : 0;
        // Unlocking takes TokensToOpen tokens.
        const int needed = config.TokensToOpen;
        progressText->SetText(Format("{0}/{1}", count, needed));
        // With 30 of 40 tokens the bar fills to 0.75; the cast stops integer division from giving
        // 0. A need of zero counts as complete.
        progressBar->SetFillAmount(needed > 0 ? static_cast<float>(count) / needed : 1.F);
    }

    CheckNeedToUpgradeBlock();
    if (isOwned) {
        StarItemView::ShowStars(starItemViews, *_heroItem);
    }
    notificationUpgradeStars->SetActive(_heroesManager->CanUpgradePartsStar(_heroItem.get()));
    // Comes last, once the texts are set and the panels are switched, because both affect the
    // layout.
    UIHelper::FixLayoutGroups(GetObject());
}

void HeroUpgradeWindow::CheckNeedToUpgradeBlock() {
    // Uses at least rather than equal, since the level can stand above the cap: level 12 with a
    // maximum of 9 is at the cap too.
    const bool isAtCap = _heroItem && _heroItem->Level() >= _heroesManager->MaxLevel(_heroItem.get());
    needToUpgradeBlock->SetActive(isAtCap);
    // The block and the button replace each other, so one of the two is active at a time.
    upgradeButton->GetObject().SetActive(!isAtCap);
}

DESCRIBE(HeroUpgradeStarsWindow) {
    FIELD(gradeIcons);
    FIELD(gradeText);
    FIELD(nameText);
    FIELD(typeIconImage);
    FIELD(gradeBackImage);
    FIELD(starItemViews);
    FIELD(powerText);
    FIELD(upPowerText);
    FIELD(upgradeButton);
    FIELD(upgradeChangeUIButton);
    FIELD(redeemButton);
    FIELD(redeemNotification);
    FIELD(countTokenText);
    FIELD(progressText);
    FIELD(tokenIconImage);
    FIELD(heroTokenIconImage);
    FIELD(progressBar);
}

void HeroUpgradeStarsWindow::Initialize(const Payload& payload) {
    _payload = payload;
    _heroOrderGradesTypeConfig = &_configProvider->Get<HeroOrderGradesTypeConfig>();
    // Found once, as this window does not change its hero. It has to precede UpdateViews, which
    // counts these tokens and picks their icons.
    _heroTokenItemConfig = _heroesManager->GetHeroTokenItemConfig(_payload.HeroItem->Config());
    UpdateViews();
    redeemButton->Clicked
        .AddListener(
            this,
            [this] {
                // Without a token config for the hero there is nothing to exchange into, so the
                // click does nothing.
                if (_heroTokenItemConfig) {
                    _windowManager->Open<ExchangeTokensWindow>(ExchangeTokensWindow::Payload{_heroTokenItemConfig});
                }
            })
        .AddTo(_disposable);
    upgradeButton->Clicked.AddListener(this, [this] { _heroesManager->TryUpgradePartsStar(_payload.HeroItem.get()); })
        .AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { UpdateViews(); })
        .AddTo(_disposable);
    // Both kinds of inventory change are followed, so the token counts are redrawn on instant and
    // deferred ones alike.
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [this](const auto&) { UpdateViews(); })
        .AddTo(_disposable);
    _heroesManager->OnHeroPartsStarChanged.AddListener(this, [this](HeroItem*) { UpdateViews(); }).AddTo(_disposable);
}

void HeroUpgradeStarsWindow::UpdateViews() {
    // The payload must carry a hero item, as it is used here without a check.
    const HeroItem& hero = *_payload.HeroItem;
    const HeroItemConfig& config = *hero.Config();
    // Fetched again on each redraw, since the stack of the grade's tokens may appear or go; null
    // is shown as 0 below.
    _tokenHeroGradeItem = InventoryManagerExtensions::GetHeroTokenGrade(*_inventoryManager, &config);
    const auto& gradeToken = _tokenHeroGradeItem;
    ShowGrade(*_heroOrderGradesTypeConfig, gradeIcons, config.Grade, *gradeBackImage, *gradeText);
    nameText->SetText(NameOf(config));
    if (config.HeroType) {
        typeIconImage->SetSprite(config.HeroType->IconBack);
    }
    countTokenText->SetText(gradeToken ? std::to_string(_inventoryManager->Count(gradeToken->Config())) : "0");
    // The fraction is cut, not rounded: a power of 152.9 reads 152.
    powerText->SetText(std::to_string(static_cast<long long>(std::trunc(hero.Power()))));
    // These are the hero's own tokens, which pay for star parts; countTokenText above counts the
    // grade's tokens, which can be exchanged for them.
    const int tokens = _heroTokenItemConfig ? _inventoryManager->Count(_heroTokenItemConfig) : 0;
    const bool isMax = _heroesManager->IsMaxPartsStar(&hero);
    // At the maximum the next power and the price are not asked for: the button is off, the texts
    // are empty and the bar is full.
    if (isMax) {
        upPowerText->SetText("");
        upgradeChangeUIButton->ChangeActivity(false);
        progressText->SetText("");
        progressBar->SetFillAmount(1);
    } else {
        // The difference is cut after subtracting, so it may differ from that of the whole numbers
        // shown: from 10.6 to 12.5 gives 1.9 and reads +1, though the powers read 10 and 12.
        upPowerText->SetText(Format("+{0}", static_cast<long long>(std::trunc(hero.NextPower() - hero.Power()))));
        upgradeChangeUIButton->ChangeActivity(_heroesManager->CanUpgradePartsStar(&hero));
        const int price = hero.PriceStarPart();
        progressText->SetText(Format("{0}/{1}", tokens, price));
        // With 5 tokens and a price of 20 the bar fills to 0.25; a price of zero gives a full bar
        // and avoids dividing by it.
        progressBar->SetFillAmount(price > 0 ? static_cast<float>(tokens) / price : 1.F);
    }
    // The plate behind the token follows the token's own grade, and is cleared when the token
    // config or its grade is not found.
    const GradeTypeConfig* grade =
        _heroTokenItemConfig ? _heroOrderGradesTypeConfig->TryGet(_heroTokenItemConfig->Grade) : nullptr;
    tokenIconImage->SetSprite(grade ? grade->TokenBack : nullptr);
    heroTokenIconImage->SetSprite(MainIconOf(_heroTokenItemConfig));
    StarItemView::ShowStars(starItemViews, hero);
    // Lit while the grade's stack holds at least one token to exchange, whether or not the hero is
    // at its maximum.
    redeemNotification->SetActive(gradeToken && _inventoryManager->Count(gradeToken->Config()) > 0);
    UIHelper::FixLayoutGroups(GetObject());
}

}  // namespace cr
