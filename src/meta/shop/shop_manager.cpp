/*
 * Stocks the shop of the current location, renews two of its blocks by the day and carries out
 * purchases. Activate loads or resets the record, drops what content no longer lists, stocks the
 * missing blocks and runs CheckUpdateData, which the new day event runs again. TryBuy applies the
 * rules of the block's kind and passes an accepted purchase to ApplyBuy, which marks the item,
 * grants the rewards, saves and tells listeners. Random draws share one generator seeded from the
 * date, so a restart on the same day does not reroll them.
 */
#include "meta/shop/shop_manager.h"

#include <algorithm>
#include <cmath>

#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/online/i_internet_connection_manager.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_reward.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/windows/i_window_manager.h"
#include "windows/shop/shop_window.h"

namespace cr {

namespace {

// A missing condition counts as met, so content without one is on offer by default.
// IsCompleteCondition goes the other way and keeps a shop without a rule closed.
bool IsValid(const std::shared_ptr<ICondition>& condition) {
    return !condition || condition->IsValid();
}

// Without the part the count is 0, and TryBuy refuses a promotion with nothing left, so a
// promotion needs this part to be sold at all.
int MaxCount(const ShopItemConfig& config) {
    const auto* part = config.Parts.TryGet<parts::MaxCount>();
    return part ? part->Value : 0;
}

// Null means that there is no price part, which is not the same as a price of 0: HasFree reports a
// daily deal only for an explicit 0, while TryBuy lets a deal without a price through uncharged.
const CurrencyAmount* Price(const ShopItemConfig& config) {
    const auto* part = config.Parts.TryGet<parts::PriceCurrencyAmount>();
    return part ? &part->Currency : nullptr;
}

}  // namespace

DESCRIBE(ShopItem) {
    FIELD(ShopItemConfig);
    FIELD(NumberReward);
    FIELD(CountBuy);
    FIELD(LeftCountBuy);
    FIELD(IsBought);
    FIELD(UpdateDateTime);
}

DESCRIBE(ShopBlockItem) {
    FIELD(NextDayData);
    FIELD(Items);
}

DESCRIBE(ShopManager::PersistentData) {
    FIELD(Items);
}

DESCRIBE(ShopManager) {}

ShopManager::ShopManager() {
    // Set once and used for the rewards that ApplyBuy passes to the reward manager; loot boxes go
    // to their own manager without these settings.
    _settingsTakeReward.IsWithWindow = false;
    _settingsTakeReward.StateReward = StateReward::Purchased;
    _settingsTakeReward.Placement = Placement;
}

bool ShopManager::IsAvailable() const {
    return _isInit && _internetConnectionManager->IsConnected();
}

// At the first location only the front item of the hero block counts, until it has been bought
// once. Everywhere else the answer comes from the daily block: a deal priced at 0 that has not
// been taken since the last renewal.
bool ShopManager::HasFree() const {
    if (!_shopConfigs || !_persistentData) {
        return false;
    }
    if (_locationManager->CurrentLocationIndex() == 0) {
        const ShopItemsBlockConfig* hero = _shopConfigs->Block(TypeShop::Hero);
        if (!hero || hero->Configs.empty()) {
            return false;
        }
        const auto item = TryGetShopItem(TypeShop::Hero, hero->Configs.front()->Id());
        return item && item->CountBuy == 0;
    }
    const ShopItemsBlockConfig* daily = _shopConfigs->Block(TypeShop::Daily);
    if (!daily) {
        return false;
    }
    return std::ranges::any_of(daily->Configs, [this](const ShopItemConfig* config) {
        const CurrencyAmount* price = Price(*config);
        if (!price || price->Value != 0) {
            return false;
        }
        const auto item = TryGetShopItem(TypeShop::Daily, config->Id());
        return item && !item->IsBought;
    });
}

bool ShopManager::IsCompleteCondition() const {
    return _shopConfigs && _shopConfigs->Condition && _shopConfigs->Condition->IsValid();
}

// Searches the stocked items and not the content, so a promotion that content lists but that is in
// neither slot gives null.
std::shared_ptr<ShopItem> ShopManager::TryGetShopItem(TypeShop typeShop, const std::string& id) const {
    if (!_persistentData) {
        return nullptr;
    }
    const auto block = _persistentData->Items.find(typeShop);
    if (block == _persistentData->Items.end()) {
        return nullptr;
    }
    for (const auto& item : block->second.Items) {
        // Follows the config without a check, relying on DropLostItems to have removed entries
        // that lost theirs.
        if (item->ShopItemConfig->Id() == id) {
            return item;
        }
    }
    return nullptr;
}

std::vector<const ShopItemConfig*> ShopManager::GetShopItemConfigs(TypeShop typeShop) const {
    std::vector<const ShopItemConfig*> configs;
    if (!_persistentData) {
        return configs;
    }
    if (const auto block = _persistentData->Items.find(typeShop); block != _persistentData->Items.end()) {
        for (const auto& item : block->second.Items) {
            configs.push_back(item->ShopItemConfig);
        }
    }
    return configs;
}

std::vector<std::shared_ptr<IReward>> ShopManager::GetListRewards(const ShopItem& shopItem, TypeShop typeShop) const {
    std::vector<std::shared_ptr<IReward>> rewards;
    const ShopItemConfig& config = *shopItem.ShopItemConfig;
    switch (typeShop) {
        case TypeShop::Daily:
        case TypeShop::Crystals:
        case TypeShop::Hero:
            // RndReward gives -1 when it finds nothing to draw, and changed content can leave a
            // saved number past the end. Either way the list stays empty instead of being read out
            // of range.
            if (shopItem.NumberReward >= 0 && shopItem.NumberReward < static_cast<int>(config.ShopRewards.size())) {
                rewards.push_back(config.ShopRewards[static_cast<size_t>(shopItem.NumberReward)].Reward);
            }
            break;
        case TypeShop::Offer:
            if (const auto* offer = config.Parts.TryGet<parts::OfferCompositeConfig>()) {
                rewards = offer->Config->Rewards;
            }
            break;
        case TypeShop::Promotions:
            // A promotion sells every reward whose condition holds at this moment, not one drawn
            // number, so two calls can return different lists.
            for (const ShopRewardConfig& entry : config.ShopRewards) {
                if (IsValid(entry.Condition)) {
                    rewards.push_back(entry.Reward);
                }
            }
            break;
        default:
            Log::Error(Format("<color=red>No logic for GetListRewards {0}</color>", EnumName(typeShop)));
            break;
    }
    return rewards;
}

void ShopManager::Activate(bool isNewLevel) {
    // Lowered first so that IsAvailable answers false while the blocks are rebuilt, and raised
    // again before the last event so that its listeners read the new state.
    _isInit = false;
    // Drops the listeners of the previous activation; without this a second activation would
    // handle each new day and connection change twice.
    _disposable.Dispose();
    // A new level starts from an empty record even when one was loaded, so purchase marks and
    // counts do not carry over to it.
    if (!_persistentData.TryLoad(SaveKey) || isNewLevel) {
        _persistentData.Reset();
    }
    _shopConfigs = _locationManager->CurrentLocation().ShopConfigs;
    _internetConnectionManager->ConnectionStateChanged.AddListener(this, [this] { OnAvailableChanged.Invoke(); })
        .AddTo(_disposable);
    _timeManager->NewDayAction.AddListener(this, &ShopManager::CheckUpdateData).AddTo(_disposable);
    if (_shopConfigs) {
        DropLostItems();
        bool isStocked = false;
        for (const ShopItemsBlockConfig& block : _shopConfigs->Configs) {
            // A block already in the record keeps its items and marks. If content lists a kind
            // twice, the first entry stocks it and the second is passed over.
            if (!_persistentData->Items.contains(block.TypeShop)) {
                _persistentData->Items[block.TypeShop] = CreateBlock(block);
                isStocked = true;
            }
        }
        if (isStocked) {
            _persistentData.Save();
        }
        // Catches up on a renewal that fell due while the game was closed. A block stocked just
        // above is dated tomorrow and is left alone.
        CheckUpdateData();
    }
    _isInit = true;
    OnAvailableChanged.Invoke();
}

// One lost item costs the whole block: if 1 of 4 saved items is gone from content, 3 remain, 3
// differs from 4, and the block is erased together with its purchase marks. Items added to content
// do not count as a change here; for the daily block CheckUpdateData adds them at the next
// renewal.
void ShopManager::DropLostItems() {
    for (auto it = _persistentData->Items.begin(); it != _persistentData->Items.end();) {
        const ShopItemsBlockConfig* block = _shopConfigs->Block(it->first);
        auto& items = it->second.Items;
        const size_t count = items.size();
        std::erase_if(items, [block](const std::shared_ptr<ShopItem>& item) {
            return !item || !item->ShopItemConfig || !block ||
                   std::ranges::find(block->Configs, item->ShopItemConfig) == block->Configs.end();
        });
        // Stocked again below.
        if (!block || items.size() != count) {
            it = _persistentData->Items.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<ShopItem> ShopManager::NewItem(const ShopItemConfig& config, int numberReward, int leftCountBuy) const {
    auto item = std::make_shared<ShopItem>();
    // Stores the address, so the argument has to be the config in content and not a local copy.
    item->ShopItemConfig = &config;
    item->NumberReward = numberReward;
    item->LeftCountBuy = leftCountBuy;
    return item;
}

// The time of day is cut off, so 09:00 and 21:00 on one date give the same seed, and the same
// draws made in the same order repeat while the conditions stay the same.
void ShopManager::SeedForToday() const {
    _random.Reseed(static_cast<uint64_t>(_timeManager->LatestDateTime().Date().Ticks()));
}

ShopBlockItem ShopManager::CreateBlock(const ShopItemsBlockConfig& block) const {
    SeedForToday();
    ShopBlockItem result;
    const DateTime now = _timeManager->LatestDateTime();
    switch (block.TypeShop) {
        case TypeShop::Offer:
            for (const ShopItemConfig* config : block.Configs) {
                result.Items.push_back(NewItem(*config, 0, MaxCount(*config)));
            }
            break;
        case TypeShop::Promotions:
            // The first stocking takes the first two configs in content order, with no draw and no
            // look at their conditions; drawing starts with the first renewal.
            for (size_t i = 0; i < std::min<size_t>(2, block.Configs.size()); ++i) {
                result.Items.push_back(NewItem(*block.Configs[i], 0, MaxCount(*block.Configs[i])));
            }
            result.NextDayData = now.AddDays(1);
            break;
        case TypeShop::Daily:
            for (const ShopItemConfig* config : block.Configs) {
                result.Items.push_back(NewItem(*config, RndReward(*config), 0));
            }
            result.NextDayData = now.AddDays(1);
            break;
        case TypeShop::Crystals:
        case TypeShop::Hero:
            // These blocks get no renewal date because CheckUpdateData renews just the daily and
            // promotion blocks.
            for (const ShopItemConfig* config : block.Configs) {
                result.Items.push_back(NewItem(*config, 0, 0));
            }
            break;
        default:
            Log::Error(Format("<color=red>No logic for CreateShopItem {0}</color>", EnumName(block.TypeShop)));
            break;
    }
    return result;
}

bool ShopManager::IsDue(const ShopBlockItem& block) const {
    // The window counts down to midnight, so the renewal goes by the date, not by a day since the last one. One
    // further off than tomorrow was set by a clock that ran ahead, and is due now. A clock set back renews nothing
    // before the latest time seen.
    const DateTime today = _timeManager->LatestDateTime().Date();
    // For example, a block stocked at 23:50 on the 10th holds 23:50 on the 11th. At 00:05 on the
    // 11th the dates are equal and it is due, though only 15 minutes have passed.
    return block.NextDayData.Date() <= today || block.NextDayData.Date() > today.AddDays(1);
}

void ShopManager::CheckUpdateData() {
    if (!_shopConfigs || !_persistentData) {
        return;
    }
    const DateTime now = _timeManager->LatestDateTime();
    // One seed serves both blocks. When the daily deals are drawn they use up the first numbers
    // and the promotions go on from there, so swapping the two parts would change what a given day
    // offers.
    SeedForToday();
    auto& blocks = _persistentData->Items;
    const ShopItemsBlockConfig* dailyConfig = _shopConfigs->Block(TypeShop::Daily);
    if (const auto daily = blocks.find(TypeShop::Daily); dailyConfig && daily != blocks.end() && IsDue(daily->second)) {
        for (const ShopItemConfig* config : dailyConfig->Configs) {
            auto& items = daily->second.Items;
            const auto found = std::ranges::find_if(
                items, [config](const std::shared_ptr<ShopItem>& item) { return item->ShopItemConfig == config; });
            // Renewing the item in place keeps its CountBuy and the object that others may be
            // holding. A config added to content since the last renewal has no item yet and gets
            // one.
            if (found != items.end()) {
                (*found)->IsBought = false;
                (*found)->NumberReward = RndReward(*config);
            } else {
                items.push_back(NewItem(*config, RndReward(*config), 0));
            }
        }
        daily->second.NextDayData = now.AddDays(1);
        _persistentData.Save();
        OnUpdateDataAction.Invoke(TypeShop::Daily);
    }
    const ShopItemsBlockConfig* promotionsConfig = _shopConfigs->Block(TypeShop::Promotions);
    const auto promotions = blocks.find(TypeShop::Promotions);
    // Both slots have to exist, because the loop below writes to Items[0] and Items[1].
    if (promotionsConfig && promotions != blocks.end() && IsDue(promotions->second) &&
        promotions->second.Items.size() >= 2) {
        // The second draw leaves out the index of the first. When no condition holds, the draws
        // fall back to 0 and 1, the same two configs that CreateBlock starts with.
        const int index0 = RndShopItemConfig(*promotionsConfig, {}, 0);
        const int index1 = RndShopItemConfig(*promotionsConfig, {index0}, 1);
        const int indexes[] = {index0, index1};
        for (size_t slot = 0; slot < 2; ++slot) {
            const size_t index = static_cast<size_t>(indexes[slot]);
            // Keeps a fallback index past the end of Configs from being read; such a slot keeps
            // the item it has.
            if (index >= promotionsConfig->Configs.size()) {
                continue;
            }
            ShopItem& item = *promotions->second.Items[slot];
            item.ShopItemConfig = promotionsConfig->Configs[index];
            item.IsBought = false;
            // Refilled with the new config, since a slot that sold out yesterday would otherwise
            // refuse today's promotion.
            item.LeftCountBuy = MaxCount(*item.ShopItemConfig);
        }
        promotions->second.NextDayData = now.AddDays(1);
        _persistentData.Save();
        OnUpdateDataAction.Invoke(TypeShop::Promotions);
    }
}

int ShopManager::RndReward(const ShopItemConfig& config) const {
    const auto& rewards = config.ShopRewards;
    // This check is what lets the loop below end, as the loop has no other way out. It also covers
    // an empty list, for which none_of is true.
    if (std::ranges::none_of(rewards, [](const ShopRewardConfig& entry) { return IsValid(entry.Condition); })) {
        Log::Error("<color=red>Can`t find available ShopRewards in ShopItemConfig " + config.Id() + "</color>");
        return -1;
    }
    while (true) {
        // Draws over the whole list and throws away entries whose condition fails, so those that
        // hold are equally likely. With 4 rewards of which 1 and 3 hold, a 0 or a 2 is simply
        // drawn again.
        const int index = _random.Range(0, static_cast<int>(rewards.size()));
        if (IsValid(rewards[static_cast<size_t>(index)].Condition)) {
            return index;
        }
    }
}

int ShopManager::RndShopItemConfig(const ShopItemsBlockConfig& block, const std::set<int>& ignorIndexs,
                                   int defaultValue) const {
    std::vector<int> candidates;
    for (size_t i = 0; i < block.Configs.size(); ++i) {
        if (!ignorIndexs.contains(static_cast<int>(i)) && IsValid(block.Configs[i]->Condition)) {
            candidates.push_back(static_cast<int>(i));
        }
    }
    if (candidates.empty()) {
        Log::Error(Format("<color=red>Can`t find available ShopItemConfig in ShopItemsBlockConfig {0}</color>",
                          EnumName(block.TypeShop)));
        return defaultValue;
    }
    return candidates[static_cast<size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

void ShopManager::TryBuy(TypeShop typeShop, const std::string& id) {
    if (!_persistentData || !_shopConfigs || !_persistentData->Items.contains(typeShop)) {
        return;
    }
    const std::shared_ptr<ShopItem> item = TryGetShopItem(typeShop, id);
    // Held as a shared pointer because the offer's callback captures it: the item stays alive even
    // if a new activation drops its block before the offer completes.
    if (!item) {
        return;
    }
    const ShopItemConfig& config = *item->ShopItemConfig;
    std::vector<std::shared_ptr<IReward>> rewards = GetListRewards(*item, typeShop);
    const CurrencyAmount* price = Price(config);
    // This only asks, and no price counts as affordable. The wallet is charged further down, right
    // before ApplyBuy, so a refusal leaves wallet and item as they were.
    const bool isEnough = !price || _walletManager->IsEnoughCurrency(*price);
    switch (typeShop) {
        case TypeShop::Offer: {
            const auto* offer = config.Parts.TryGet<parts::OfferCompositeConfig>();
            if (!IsAvailable() || !offer) {
                return;
            }
            // The offer grants its own rewards; the shop only records the purchase.
            _offerManager->TryBuyOffer(
                *offer->Config, [this, item] { ApplyBuy({}, TypeShop::Offer, *item); }, Placement, "", false);
            return;
        }
        case TypeShop::Promotions:
            // A promotion that has sold out takes no more taps.
            if (IsAvailable() && item->LeftCountBuy > 0) {
                ApplyBuy(rewards, typeShop, *item);
            }
            return;
        case TypeShop::Crystals:
            if (IsAvailable()) {
                ApplyBuy(rewards, typeShop, *item);
            }
            return;
        case TypeShop::Daily:
            // Each deal sells once; the next daily renewal clears the mark.
            if (item->IsBought) {
                return;
            }
            if (isEnough) {
                if (price) {
                    _walletManager->ReduceCurrency(*price);
                }
                ApplyBuy(rewards, typeShop, *item);
            } else {
                // Nothing has been spent or marked at this point; the player is led to the
                // crystals instead.
                TryMoveShopType(TypeShop::Crystals);
            }
            return;
        case TypeShop::Hero: {
            const double amount = price ? price->Value : 0;
            // The order of these branches matters. The free first purchase comes before the test
            // of the wallet, so a player with too little currency still gets it. Nothing clears
            // IsBought in this block, so it is given once per record. A price other than 0 is
            // charged next, and what costs nothing goes by its timer.
            if (config.Parts.TryGet<parts::FirstFree>() && !item->IsBought) {
                ApplyBuy(rewards, typeShop, *item);
            } else if (!isEnough) {
                TryMoveShopType(TypeShop::Crystals);
            } else if (amount != 0) {
                _walletManager->ReduceCurrency(*price);
                ApplyBuy(rewards, typeShop, *item);
            } else if (const auto* hours = config.Parts.TryGet<parts::TimeUpdateHours>()) {
                const DateTime now = _timeManager->CurrentDateTime();
                // With 4 hours and a box taken at 10:00, the stored time is 14:00. A tap at 14:00
                // exactly is still refused, because the comparison is strict; any later one is
                // accepted.
                if (item->UpdateDateTime == DateTime::Min() || item->UpdateDateTime < now) {
                    // Set before ApplyBuy, which saves the record, so that the new wait is stored
                    // together with the purchase.
                    item->UpdateDateTime = now.AddSeconds(hours->Value * 3600.0);
                    ApplyBuy(rewards, typeShop, *item);
                }
            }
            return;
        }
        default:
            Log::Error(Format("<color=red>No logic for TryBuy {0}</color>", EnumName(typeShop)));
            return;
    }
}

// Decides nothing itself: whether the purchase may go ahead is settled in TryBuy. With an empty
// list, as for an offer, it records the purchase and grants nothing.
void ShopManager::ApplyBuy(const std::vector<std::shared_ptr<IReward>>& rewards, TypeShop typeShop, ShopItem& item) {
    item.IsBought = true;
    ++item.CountBuy;
    // Falls for each kind of block, but TryBuy reads it for promotions alone. Items stocked with 0
    // go below zero, to -3 after three purchases.
    --item.LeftCountBuy;
    // A copy, because the reopen callback can outlive this call.
    const std::string id = item.ShopItemConfig->Id();
    const CurrencyAmount* price = Price(*item.ShopItemConfig);
    for (const auto& reward : rewards) {
        if (const auto* lootBox = dynamic_cast<const LootBoxReward*>(reward.get())) {
            // Only a hero box with a price can be bought again from its chest.
            std::function<void()> reopen;
            int count = 0;
            if (typeShop == TypeShop::Hero && price) {
                // Goes back through TryBuy, so a repeat is checked and charged like any other tap.
                reopen = [this, id] { TryBuy(TypeShop::Hero, id); };
                // The fraction is cut off, not rounded: a price of 99.9 is passed on as 99.
                count = static_cast<int>(std::trunc(price->Value));
            }
            _lootBoxManager->OpenLootBox(*lootBox->LootBoxConfig, Placement, std::nullopt, count, true, reopen, true);
            continue;
        }
        // The reward object belongs to the config and is shared with it, so a clone is handed over
        // and content stays as it was.
        _rewardManager->Accept(reward->Clone(), _settingsTakeReward);
    }
    // Saved before the event, so listeners react to a purchase that is already in the record.
    _persistentData.Save();
    OnBuyAction.Invoke(id);
}

void ShopManager::TryMoveShopType(TypeShop typeShop) {
    // A window that is already open is scrolled without asking the shop's rule; the rule decides
    // only whether a closed one may open.
    if (auto* window = _windowManager->TryGetWindow<ShopWindow>()) {
        window->MoveToType(typeShop);
        return;
    }
    if (!IsCompleteCondition()) {
        return;
    }
    // Drops the listener of an earlier request still waiting for the window, so the latest
    // requested block wins.
    _moveDisposable.Dispose();
    // Listens before it opens, so that an open that completes at once is heard.
    _windowManager->OnOpened()
        .AddListener(this,
                     [this, typeShop](const Type& type) {
                         // Other windows may open first; they are passed over and the listener
                         // stays in place.
                         if (&type != &ShopWindow::StaticType()) {
                             return;
                         }
                         if (auto* window = _windowManager->TryGetWindow<ShopWindow>()) {
                             _moveDisposable.Dispose();
                             window->MoveToType(typeShop);
                         }
                     })
        .AddTo(_moveDisposable);
    (void)_windowManager->Open<ShopWindow>();
}

}  // namespace cr
