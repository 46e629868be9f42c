/*
 * Runs one recruiting box: a routine refreshes the free-open text and the single button each
 * second, while wallet changes refresh both buttons. A click picks the current box, then opens it
 * free or takes the keys, and finally reports the opening. The count of free opens left is cached
 * by UpdateTimers and read by IsFreeDue, so the timers must be updated before the free check is
 * trusted.
 */
#include "windows/recruiting/hero_recruiting_panel.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_config.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "meta/recruiting/i_hero_recruiting_manager.h"
#include "ui/widgets/stateful_buttons.h"
#include "ui/windows/i_window_manager.h"
#include "windows/rewards/chest_window.h"

namespace cr {

DESCRIBE(HeroRecruitingPanel) {
    FIELD(_config).Required();
    FIELD(_onceBuyButton);
    FIELD(_onceBuyButtonKeyImage);
    FIELD(_multiplyBuyButtonKeyImage);
    FIELD(_imageHero);
    FIELD(_onceBuyButtonText);
    FIELD(_multiplyBuyButton);
    FIELD(_multiplyBuyButtonText);
    FIELD(_freeCountText);
    FIELD(_lableText);
    FIELD(_freeCountLocilizeText);
    FIELD(_nextFreeTimeLocilizeText);
    FIELD(_freeTerm);
    FIELD(_defaultCurrencycolor);
    FIELD(_emptyCurrencycolor);
    FIELD(_multiplyOpenCount);
    FIELD(_freeDefaultButton);
    FIELD(_keysOfferConfig).Optional();
}

void HeroRecruitingPanel::OnFirstFrame() {
    // Until this is set, OnEnabled starts no routine; that keeps the first enabling from adding a
    // second one beside the routine started below.
    _dataHeroRecruiting = _heroRecruitingManager->GetDataHeroRecruiting(_config->OnlineConfigId);
    _onceBuyButton->Clicked.AddListener(this, &HeroRecruitingPanel::TryOpenOneLootBox).AddTo(_disposable);
    _multiplyBuyButton->Clicked.AddListener(this, &HeroRecruitingPanel::TryOpenMultiplyLootBox).AddTo(_disposable);
    _lableText->SetText(Translate(_config->BoxName));
    if (_config->ImageHero) {
        _imageHero->SetSprite(_config->ImageHero);
    }
    _walletManager->OnCurrencyChanged
        .AddListener(this,
                     [this](const CurrencyConfig* currency) {
                         // The wallet announces changes of any currency; only the one this box
                         // costs alters the buttons.
                         if (currency == Key()) {
                             UpdateOnceButton();
                             UpdateMultiplyButton();
                         }
                     })
        .AddTo(_disposable);
    // The price of several boxes does not depend on time, so this button is left out of the
    // routine and redrawn only when the keys change.
    UpdateMultiplyButton();
    StartRoutine(UpdateRoutine());
}

void HeroRecruitingPanel::OnEnabled() {
    // A routine stops while its object is off; the panel's first frame starts the first one.
    if (_dataHeroRecruiting) {
        StartRoutine(UpdateRoutine());
    }
}

Routine HeroRecruitingPanel::UpdateRoutine() {
    while (true) {
        // Must come before the button update, which relies on the count computed here.
        UpdateTimers();
        UpdateOnceButton();
        // Unscaled time keeps the countdown going while game time is slowed or paused.
        co_await DelayUnscaled(1);
    }
}

void HeroRecruitingPanel::UpdateTimers() {
    if (!_dataHeroRecruiting) {
        return;
    }
    // With 3 opens a day and 2 already used, 1 is left.
    _countFreeOpen = _config->MaxOpenInDay - _dataHeroRecruiting->CountFreeOpenToday;
    if (_dataHeroRecruiting->CanFreeOpen) {
        _freeCountText->SetText(Format(Translate(_freeCountLocilizeText), _countFreeOpen));
        return;
    }
    // With none left the wait runs from the last daily update; otherwise it runs from the last
    // free open. With 3 a day, 3 used gives 0 and picks the first, while 1 used gives 2 and picks
    // the second.
    const DateTime target = _countFreeOpen <= 0
                                ? _dataHeroRecruiting->LastUpdateTime.AddSeconds(_config->CooldownUpdate)
                                : _dataHeroRecruiting->LastFreeOpenTime.AddSeconds(_config->CooldownNextFree);
    _freeCountText->SetText(Format(Translate(_nextFreeTimeLocilizeText),
                                   TimeFormatter::ToShortTime(target - _timeManager->CurrentDateTime())));
}

bool HeroRecruitingPanel::IsFreeDue() const {
    // Needs both an open left today and a cooldown fully passed. The comparison is strict: with a
    // cooldown of 600 seconds, exactly 600 is not yet due.
    return _dataHeroRecruiting && _countFreeOpen > 0 &&
           _dataHeroRecruiting->TimeAfterLastOpen.TotalSeconds() > _config->CooldownNextFree;
}

const CurrencyConfig* HeroRecruitingPanel::Key() const {
    return _config->CurrencyAmount.Type;
}

void HeroRecruitingPanel::UpdateOnceButton() {
    if (IsFreeDue()) {
        _freeDefaultButton->SetState(DefaultButtonState::Active);
        _onceBuyButtonText->SetText(Translate(_freeTerm));
        // Restores the colour, which the paid state may have left at the one for too few keys.
        _onceBuyButtonText->SetColor(_defaultCurrencycolor);
        return;
    }
    _freeDefaultButton->SetState(DefaultButtonState::Deactive);
    _onceBuyButtonKeyImage->SetSprite(Key()->Config.Get<parts::MainIcon>());
    _onceBuyButtonText->SetText(CurrencyFormatter::ToShortCurrency(_config->CurrencyAmount.Value));
    // The colour is the only sign of a shortage; the button stays clickable, because a click is
    // what brings up the keys offer.
    _onceBuyButtonText->SetColor(_walletManager->IsEnoughCurrency(_config->CurrencyAmount) ? _defaultCurrencycolor
                                                                                           : _emptyCurrencycolor);
}

void HeroRecruitingPanel::UpdateMultiplyButton() {
    // The cost is the single price times the number of boxes, without discount: a price of 2 for
    // 10 boxes gives 20.
    const double price = _config->CurrencyAmount.Value * _multiplyOpenCount;
    _multiplyBuyButtonKeyImage->SetSprite(Key()->Config.Get<parts::MainIcon>());
    _multiplyBuyButtonText->SetText(CurrencyFormatter::ToShortCurrency(price));
    _multiplyBuyButtonText->SetColor(_walletManager->IsEnoughCurrency(Key(), price) ? _defaultCurrencycolor
                                                                                    : _emptyCurrencycolor);
}

void HeroRecruitingPanel::TryOpenOneLootBox() {
    if (_windowManager->IsOpen<ChestWindow>()) {
        return;
    }
    const LootBoxConfig* box = _lootBoxManager->CurrentTargetLootbox(*_config);
    if (!box) {
        return;
    }
    // The routine's count can be up to a second old, so it is refreshed before deciding between
    // free and paid.
    UpdateTimers();
    // The callback may run after the panel is gone; the handle then tests false, where a captured
    // this would dangle.
    const Handle<HeroRecruitingPanel> self(this);
    auto reopen = [self] {
        if (self) {
            self->TryOpenOneLootBox();
        }
    };
    if (IsFreeDue()) {
        _lootBoxManager->OpenLootBox(*box, box->LootboxID, std::nullopt, 1, true, reopen, true);
        // Records the use of the free open, which a paid opening does not touch.
        _heroRecruitingManager->OpenFreeLootBox(_config->OnlineConfigId);
        _analyticsManager->ReportHeroRecruitLootBoxOpen(1, _config->OnlineConfigId, FreePlacement);
        // Redraws text and button now instead of at the routine's next pass.
        UpdateTimers();
        UpdateOnceButton();
        return;
    }
    // Checked before anything is taken, so a shortage costs nothing and opens no box.
    if (!_walletManager->IsEnoughCurrency(_config->CurrencyAmount)) {
        if (_keysOfferConfig) {
            _offerManager->ShowWindowOffer(*_keysOfferConfig, "", {});
        }
        return;
    }
    // The buttons are not redrawn here; that is left to the listener on wallet changes.
    _walletManager->ReduceCurrency(_config->CurrencyAmount);
    _lootBoxManager->OpenLootBox(*box, box->LootboxID, std::nullopt, 1, true, reopen, true);
    _analyticsManager->ReportHeroRecruitLootBoxOpen(1, _config->OnlineConfigId, KeyPlacement);
}

void HeroRecruitingPanel::TryOpenMultiplyLootBox() {
    if (_windowManager->IsOpen<ChestWindow>()) {
        return;
    }
    const LootBoxConfig* box = _lootBoxManager->CurrentTargetLootbox(*_config);
    const double price = _config->CurrencyAmount.Value * _multiplyOpenCount;
    if (!box) {
        return;
    }
    // Tests the full price at once: with keys for 9 boxes out of 10, none is opened.
    if (!_walletManager->IsEnoughCurrency(Key(), price)) {
        if (_keysOfferConfig && !_offerManager->IsBoughtLocalSave(*_keysOfferConfig)) {
            _offerManager->ShowWindowOffer(*_keysOfferConfig, "", {});
        }
        return;
    }
    _walletManager->ReduceCurrency(Key(), price);
    // Each box is opened separately and its rewards are gathered into one list, which the last
    // call passes on together. For 10 boxes that makes ten calls with a count of 1 and then one
    // with a count of 10.
    ILootBoxManager::Rewards rewards;
    for (int i = 0; i < _multiplyOpenCount; ++i) {
        for (auto& reward : _lootBoxManager->OpenLootBox(*box, "", std::nullopt, 1, false, {}, true)) {
            rewards.push_back(std::move(reward));
        }
    }
    // Guards the open-again callback as in the single opening; a repeat goes through every check
    // and pays the full price again.
    const Handle<HeroRecruitingPanel> self(this);
    _lootBoxManager->OpenLootBox(
        *box, box->LootboxID, std::move(rewards), _multiplyOpenCount, true,
        [self] {
            if (self) {
                self->TryOpenMultiplyLootBox();
            }
        },
        true);
    // One report carries the whole number of boxes, not one report per box.
    _analyticsManager->ReportHeroRecruitLootBoxOpen(_multiplyOpenCount, _config->OnlineConfigId, KeyPlacement);
}

}  // namespace cr
