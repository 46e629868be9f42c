/*
 * Draws the cards of the shop's items and turns taps on them into purchases. The base view keeps
 * the config and the shop's own state of the item, and each kind of card adds its texts, pictures
 * and badges in Init. A tap goes to the shop manager, and cards that change with a purchase learn
 * of it from the manager's buy event, not from the call. Listeners for the view's whole life go to
 * one disposable and those of the current item to another, so Init can run again.
 */
#include "windows/shop/shop_item_view.h"

#include <cmath>

#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/localization/localized_string.h"
#include "engine/scene/scene_object.h"
#include "meta/inapp/i_in_app_manager.h"
#include "meta/inapp/in_app_config.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/rewards/i_reward.h"
#include "meta/shop/i_shop_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/widgets/toggleable_widget.h"
#include "windows/quests/quest_reward_view.h"

namespace cr {

namespace {

// The cast drops the fraction and does not round: 12.9 reads "12".
std::string Amount(double value) {
    return Format("{0}", static_cast<long long>(value));
}

// Points into the config's own part, so the result is good only as long as the config. Null means
// that the config names no price, which the daily and hero cards treat as free.
const CurrencyAmount* Price(const ShopItemConfig& config) {
    const auto* part = config.Parts.TryGet<parts::PriceCurrencyAmount>();
    return part ? &part->Currency : nullptr;
}

// The item's back plate behind its picture, hidden where it has none.
void ShowBack(const Handle<Image>& back, const ShopItemConfig& config) {
    if (!back) {
        return;
    }
    const auto* part = config.Parts.TryGet<parts::RewardBackIcon>();
    // A part that holds no picture hides the plate just as a missing part does.
    back->GetObject().SetActive(part && part->Value);
    back->SetOverrideSprite(part ? part->Value : nullptr);
}

// Sale and bestseller badges: a sale needs both its figure and its words, and takes the bestseller's place.
void ShowBadges(const ShopItemConfig& config, const Handle<SceneObject>& salePanel, const Handle<Label>& saleText,
                const Handle<SceneObject>& bestsellerPanel) {
    const auto* sale = config.Parts.TryGet<parts::Sale>();
    const auto* saleLocalize = config.Parts.TryGet<parts::SaleLocalize>();
    const bool isSale = sale && saleLocalize;
    if (bestsellerPanel) {
        bestsellerPanel->SetActive(!isSale && config.Parts.TryGet<parts::Bestseller>());
    }
    if (salePanel) {
        salePanel->SetActive(isSale);
    }
    if (isSale && saleText) {
        // The words are the format and the figure fills it: "-{0}%" with 30 reads "-30%". Both
        // pointers are known to be set here, because isSale needs both.
        saleText->SetText(Format(saleLocalize->ToString(), sale->Value));
    }
}

}  // namespace

DESCRIBE(BaseShopItemView) {
    FIELD(_rewardValueText).Optional();
    FIELD(_priceText).Optional();
    FIELD(_iconImage).Optional();
    FIELD(_button);
    FIELD(_availableObject).Optional();
    FIELD(_endedObject).Optional();
    FIELD(_freeObject).Optional();
    FIELD(_rewardsParent).Optional();
    FIELD(_rewardTemplate).Optional();
}

DESCRIBE(DailyShopItemView) {
    FIELD(_headText);
    FIELD(_notEnoughObject).Optional();
}

DESCRIBE(HardShopItemView) {
    FIELD(_saleText).Optional();
    FIELD(_salePanel).Optional();
    FIELD(_bestsellerPanel).Optional();
    FIELD(_hotDealPanel).Optional();
}

DESCRIBE(HeroShopItemView) {
    FIELD(_headText);
    FIELD(_backImage).Optional();
    FIELD(_timeText);
    FIELD(_descriptionTimeText).Optional();
    FIELD(_priceObject).Optional();
    FIELD(_enoughToggleableWidget);
    FIELD(_freeTimeToggleableWidget);
    FIELD(_timeToggleableWidget);
    FIELD(_rewardToggleableWidget);
}

DESCRIBE(OfferShopItemView) {}

DESCRIBE(PromotionShopItemView) {
    FIELD(_headText).Optional();
    FIELD(_leftCountText).Optional();
    // A localization key, not a text: Refresh translates it and puts the number of purchases left
    // into {0}.
    FIELD(_leftLocalize);
    FIELD(_salePanel).Optional();
    FIELD(_saleText).Optional();
    FIELD(_backImage).Optional();
    FIELD(_bestsellerPanel).Optional();
    // When set, the card keeps the pack's own picture and name even if its first reward is a
    // hero's tokens.
    FIELD(_isSupportPack);
}

void BaseShopItemView::OnCreated() {
    // WithInvoke runs the handler at once, so the badge is right before the first change arrives.
    // This listener belongs to the view and not to an item, so a later Init leaves it in place.
    _shopManager->OnAvailableChanged.AddListener(this, [this] { Show(_availableObject, _shopManager->IsAvailable()); })
        .WithInvoke()
        .AddTo(_disposable);
    // The lambda calls the virtual OnClick, so one subscription serves the derived cards that
    // override it.
    _button->Clicked.AddListener(this, [this] { OnClick(); }).AddTo(_disposable);
}

// Derived cards call this first: it drops the listeners of the previous item before they add new
// ones, else a second Init would refresh the card twice per event. Only the config's address is
// kept, so the config must outlive the view. The shop item can be null, and the code that reads it
// checks for that.
void BaseShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    _itemDisposable.Dispose();
    _typeShop = typeShop;
    _shopItemConfig = &config;
    _shopItem = _shopManager->TryGetShopItem(typeShop, config.Id());
}

void BaseShopItemView::OnClick() {
    _shopManager->TryBuy(_typeShop, _shopItemConfig->Id());
}

void BaseShopItemView::Show(const Handle<SceneObject>& badge, bool isShown) {
    if (badge) {
        badge->SetActive(isShown);
    }
}

void BaseShopItemView::ShowRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    if (!_rewardsParent || !_rewardTemplate) {
        return;
    }
    QuestRewardView::ShowRewards(*_rewardsParent, *_rewardTemplate, rewards, "x");
}

// Money prices come from the in-app manager by the product's SKU, not from the shop config. An
// item without a product gets an empty text.
std::string BaseShopItemView::ProductPrice() const {
    const auto* product = _shopItemConfig->Parts.TryGet<parts::InApp>();
    return product ? _inAppManager->GetPrice(product->Value->SKUId) : std::string();
}

void DailyShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    BaseShopItemView::Init(typeShop, config);
    const CurrencyAmount* price = Price(config);
    // Without a shop item the list is empty, and the picture, count and name stay as the template
    // has them.
    const auto rewards =
        _shopItem ? _shopManager->GetListRewards(*_shopItem, typeShop) : std::vector<std::shared_ptr<IReward>>{};
    // The deal shows the reward that it sells today.
    if (!rewards.empty()) {
        const IReward& reward = *rewards.front();
        _iconImage->SetOverrideSprite(reward.GetConfig().Get<parts::MainIcon>());
        _rewardValueText->SetText("x" + reward.ToString());
        const auto* name = reward.GetConfig().TryGet<parts::Name>();
        _headText->SetText(name ? name->ToString() : std::string());
    }
    // A missing price and a price of 0 both count as free.
    const bool isFree = !price || price->Value == 0;
    _priceText->SetText(isFree ? Translate("Shop/Free") : Amount(price->Value));
    Show(_freeObject, isFree);
    _shopManager->OnBuyAction
        .AddListener(this,
                     [this](const std::string& id) {
                         // Purchases of other items are skipped here; what they do to the wallet
                         // arrives through the currency listener below.
                         if (id == _shopItemConfig->Id()) {
                             Refresh();
                         }
                     })
        .AddTo(_itemDisposable);
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { Refresh(); })
        .AddTo(_itemDisposable);
    // The listeners above only react to later events, so the first state is drawn by hand.
    Refresh();
}

// Redraws just the two badges that a purchase or a wallet change can alter; the rest is set once
// in Init. A deal without a price never shows the "not enough" badge.
void DailyShopItemView::Refresh() {
    const CurrencyAmount* price = Price(*_shopItemConfig);
    Show(_endedObject, _shopItem && _shopItem->IsBought);
    Show(_notEnoughObject, price && !_walletManager->IsEnoughCurrency(*price));
}

void HardShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    BaseShopItemView::Init(typeShop, config);
    if (const auto* icon = config.Parts.TryGet<parts::PackIcon>()) {
        _iconImage->SetOverrideSprite(*icon);
    }
    const auto rewards =
        _shopItem ? _shopManager->GetListRewards(*_shopItem, typeShop) : std::vector<std::shared_ptr<IReward>>{};
    // Only the first reward is counted on this card, and an empty list clears the text.
    _rewardValueText->SetText(rewards.empty() ? std::string() : Amount(rewards.front()->GetValue()));
    _priceText->SetText(ProductPrice());
    ShowBadges(config, _salePanel, _saleText, _bestsellerPanel);
    // The part's presence alone turns the panel on; its content is not read.
    Show(_hotDealPanel, config.Parts.TryGet<parts::Notification>() != nullptr);
}

void HeroShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    BaseShopItemView::Init(typeShop, config);
    const auto* hours = config.Parts.TryGet<parts::TimeUpdateHours>();
    if (hours && _descriptionTimeText) {
        _descriptionTimeText->SetText(Format(Translate(KeyUpdateTime), hours->Value));
    }
    if (const auto* icon = config.Parts.TryGet<parts::MainIcon>()) {
        _iconImage->SetOverrideSprite(*icon);
    }
    ShowBack(_backImage, config);
    if (_rewardValueText) {
        const auto rewards =
            _shopItem ? _shopManager->GetListRewards(*_shopItem, typeShop) : std::vector<std::shared_ptr<IReward>>{};
        _rewardValueText->SetText(rewards.empty() ? std::string() : "x" + Amount(rewards.front()->GetValue()));
    }
    const auto* name = config.Parts.TryGet<parts::Name>();
    _headText->SetText(name ? name->ToString() : std::string());
    const CurrencyAmount* price = Price(config);
    _priceText->SetText(price && price->Value != 0 ? Amount(price->Value) : Translate("Shop/Free"));
    // No check of the id here, unlike on the daily card: any purchase redraws the box.
    _shopManager->OnBuyAction.AddListener(this, [this](const std::string&) { Refresh(); }).AddTo(_itemDisposable);
    // Whether an ad is ready can change while the card is open, and Refresh shows it in the reward
    // widget.
    _adManager->RewardedStateChanged.AddListener(this, &HeroShopItemView::Refresh).AddTo(_itemDisposable);
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { Refresh(); })
        .AddTo(_itemDisposable);
    Refresh();
}

// A box with no shop item or with the minimum date has no wait to serve, so it counts as passed.
// Otherwise the date must lie strictly in the past: with an update at 15:00 this is false at 14:59
// and at 15:00 sharp, and true just after.
bool HeroShopItemView::IsFreeTimePassed() const {
    return !_shopItem || _shopItem->UpdateDateTime == DateTime::Min() ||
           _shopItem->UpdateDateTime < _timeManager->CurrentDateTime();
}

void HeroShopItemView::Refresh() {
    if (!_shopItem) {
        return;
    }
    // The two flags exclude each other, since one needs an unbought box and the other a bought
    // one. Take a box for 100 with both parts: before the first opening the Free ribbon shows and
    // the price is hidden; afterwards the ribbon goes, the price stays hidden and the free-time
    // widget turns on. With neither part, the price of 100 shows throughout.
    const bool isFirstFree = _shopItemConfig->Parts.TryGet<parts::FirstFree>() && !_shopItem->IsBought;
    const bool isFreeTime = _shopItemConfig->Parts.TryGet<parts::TimeUpdateHours>() && _shopItem->IsBought;
    const CurrencyAmount* price = Price(*_shopItemConfig);
    // A box that costs nothing now reads "Open" under the Free ribbon, never as a price of "Free" in gems.
    const bool isFreeNow = isFirstFree || (!isFreeTime && (!price || price->Value == 0));
    Show(_freeObject, isFreeNow);
    Show(_priceObject, !isFreeNow && !isFreeTime);
    _freeTimeToggleableWidget->SetState(isFreeTime);
    _enoughToggleableWidget->SetState(!price || _walletManager->IsEnoughCurrency(*price));
    _rewardToggleableWidget->SetState(_adManager->IsRewardedReady());
}

// The countdown moves without any event, so it is polled each frame instead of in Refresh. Boxes
// without an update period leave early and keep their timer widgets untouched.
void HeroShopItemView::OnFrame() {
    if (!_shopItem || !_shopItemConfig || !_shopItemConfig->Parts.TryGet<parts::TimeUpdateHours>()) {
        return;
    }
    const bool isWaiting = !IsFreeTimePassed();
    _timeToggleableWidget->SetState(!isWaiting);
    if (isWaiting) {
        _timeText->SetText(TimeFormatter::ToShortTime(_shopItem->UpdateDateTime - _timeManager->CurrentDateTime()));
    }
}

void HeroShopItemView::OnClick() {
    const bool isTimed = _shopItemConfig->Parts.TryGet<parts::TimeUpdateHours>() != nullptr;
    // Only a timed box that was opened before and whose wait is over goes through an ad. A first
    // opening, a box without a period and a tap during the countdown all fall through to the base,
    // where the shop manager decides.
    if (isTimed && _shopItem && _shopItem->IsBought && IsFreeTimePassed()) {
        // With no ad ready the tap does nothing; it must not fall through to a plain purchase.
        if (!_adManager->IsRewardedReady()) {
            return;
        }
        // The ad ends later, when this view may be gone; the shop is not.
        IShopManager* shop = &*_shopManager;
        const TypeShop typeShop = _typeShop;
        const std::string id = _shopItemConfig->Id();
        // The callback holds copies of the type and the id and does not capture this. The purchase
        // is asked for in that callback, not at the tap.
        _adManager->ShowRewarded(AdPlacement, [shop, typeShop, id] { shop->TryBuy(typeShop, id); });
        return;
    }
    BaseShopItemView::OnClick();
}

void PromotionShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    BaseShopItemView::Init(typeShop, config);
    // ShowHeroTokens both tests and draws. When it returns false it has touched nothing, so the
    // pack's own look can be set here; a support pack skips the test altogether.
    if (_isSupportPack || !ShowHeroTokens(config)) {
        if (const auto* icon = config.Parts.TryGet<parts::PackIcon>(); icon && _iconImage) {
            _iconImage->SetOverrideSprite(*icon);
        }
        ShowBack(_backImage, config);
        if (_headText) {
            const auto* name = config.Parts.TryGet<parts::Name>();
            _headText->SetText(name ? name->ToString() : std::string());
        }
    }
    _priceText->SetText(ProductPrice());
    if (_shopItem) {
        ShowRewards(_shopManager->GetListRewards(*_shopItem, typeShop));
    }
    ShowBadges(config, _salePanel, _saleText, _bestsellerPanel);
    _shopManager->OnBuyAction
        .AddListener(this,
                     [this](const std::string& id) {
                         if (id == _shopItemConfig->Id()) {
                             Refresh();
                         }
                     })
        .AddTo(_itemDisposable);
    Refresh();
}

// Follows the first reward to its token, the token's hero and the hero's icon. A break anywhere in
// that chain returns false before a widget is changed, which Init relies on. Later rewards are not
// looked at.
bool PromotionShopItemView::ShowHeroTokens(const ShopItemConfig& config) {
    const auto* reward = config.ShopRewards.empty()
                             ? nullptr
                             : dynamic_cast<const InventoryItemReward*>(config.ShopRewards[0].Reward.get());
    const auto* token = reward ? dynamic_cast<const HeroTokenItemConfig*>(reward->ItemType) : nullptr;
    const auto* hero = token ? token->TargetConfig : nullptr;
    const auto* heroIcon = hero ? hero->Parts.TryGet<parts::MainIcon>() : nullptr;
    if (!heroIcon) {
        return false;
    }
    if (_iconImage) {
        _iconImage->SetOverrideSprite(*heroIcon);
    }
    ShowBack(_backImage, config);
    const auto* tokenName = token->Parts.TryGet<parts::Name>();
    // The count goes to the reward label if the card has one, else to the heading; with neither,
    // only the pictures change.
    Label* text = _rewardValueText ? _rewardValueText.Get() : _headText.Get();
    if (text) {
        // Ten of them are "tokens", one is a "token".
        const auto count = static_cast<long long>(std::llround(reward->Value));
        text->SetText(Format("{0} {1}", Amount(reward->Value),
                             tokenName ? TranslateCounted(tokenName->Value.Term, count) : std::string()));
    }
    return true;
}

// With 2 purchases left the button works and the text gets 2. At 0 the sold-out badge shows and
// the button is disabled; a negative count does the same and still reads as 0.
void PromotionShopItemView::Refresh() {
    if (!_shopItem) {
        return;
    }
    const bool isSoldOut = _shopItem->LeftCountBuy <= 0;
    Show(_endedObject, isSoldOut);
    _button->SetInteractable(!isSoldOut);
    if (_leftCountText) {
        _leftCountText->SetText(Format(Translate(_leftLocalize), std::max(0, _shopItem->LeftCountBuy)));
    }
}

void OfferShopItemView::Init(TypeShop typeShop, const ShopItemConfig& config) {
    PromotionShopItemView::Init(typeShop, config);
    // A broken rule of one offer must not take the shop down with it: the card stays as it is.
    try {
        if (config.Condition) {
            // Tied to the item's disposable, so the next Init or the view's end drops a callback
            // that captures this.
            config.Condition->AddChangeValidCallback([this] { GetObject().SetActive(IsShown()); }, _itemDisposable);
        }
        GetObject().SetActive(IsShown());
    } catch (const std::exception& error) {
        Log::Error(std::string("<color=red>NeedFix</color> ") + error.what());
    }
}

// Asks the rule itself and not whether the object is active. The offers block calls this too, so
// its answer does not depend on whether the card or the block hears of a change first.
bool OfferShopItemView::IsShown() const {
    return !_shopItemConfig->Condition || _shopItemConfig->Condition->IsValid();
}

}  // namespace cr
