#pragma once

#include <string>

#include "app/clock/i_time_manager.h"
#include "app/saves/i_progress_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/shop/i_shop_manager.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// The game with offers, shops and calendars of its own, all paid in "test_coin" and "test_gem".
//
// Offers: "test_plain" starts by itself for an hour with an hour of cooldown; "test_patient" starts by itself after a
// start step of two seconds; "test_shy" starts once the queue's offer
// was bought, and hears every start and end of an offer, its own too; "offer_building_queue" and "offer_parking_place"
// are started by features alone, and so is "test_rare", which has a cooldown and a rule that the test switches.
// "offer_keys" is only named by the recruiting window, and is not on the list. The first location's shop: a daily deal
// that costs 5 coins, two promotions that sell once, one gem pack and a box. The calendar: seven days of coins once,
// then three days of gems, open from the start.
class ShopTest : public GameTest {
protected:
    static constexpr const char* OffersContent = R"({ "$assets": {
        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin", "Config": [ { "$type": "MainIcon", "Value": "coin" } ] },
        "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem", "Config": [ { "$type": "MainIcon", "Value": "gem" } ] },
        "test_plain": { "$type": "OfferConfig", "Id": "Plain", "InApp": "offer_keys", "StartTimer": 3600, "Cooldown": 3600,
          "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 7 } ] },
        "test_shy": { "$type": "OfferConfig", "Id": "Shy", "InApp": "offer_starter",
          "Conditions": [ { "$type": "BoughtOfferCondition", "OfferConfig": "offer_building_queue" } ],
          "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 3 } ] },
        "offer_building_queue": { "$type": "OfferConfig", "Id": "Queue", "InApp": "offer_building_queue",
          "ShowAtInstruction": false, "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 1 } ] },
        "test_patient": { "$type": "OfferConfig", "Id": "Patient", "InApp": "offer_keys",
          "Instruction": { "$type": "WaitSeconds", "Time": 2 },
          "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 1 } ] },
        "test_rare": { "$type": "OfferConfig", "Id": "Rare", "InApp": "offer_keys", "ShowAtInstruction": false,
          "Cooldown": 600, "Conditions": [ { "$type": "ManualCondition" } ],
          "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 4 } ] },
        "offer_keys": { "$type": "OfferConfig", "Id": "Keys", "InApp": "offer_keys", "ShowAtInstruction": false },
        "offer_parking_place": { "$type": "OfferConfig", "Id": "Parking", "InApp": "offer_parking_place",
          "ShowAtInstruction": false, "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 1 } ] },
        "offers": { "$type": "OfferListConfig", "Layer": "windows", "List": [ "test_plain", "test_shy", "offer_building_queue",
                                                                  "test_patient", "test_rare" ],
          "OfferVisual": {
            "test_plain": { "OfferView": "@ui/windows/offers/keys_offer", "OfferWidget": "@ui/hud/offers/keys" },
            "test_shy": { "OfferView": "@ui/windows/offers/keys_offer", "OfferWidget": "@ui/hud/offers/keys" },
            "test_patient": { "OfferView": "@ui/windows/offers/keys_offer", "OfferWidget": "@ui/hud/offers/keys" },
            "test_rare": { "OfferView": "@ui/windows/offers/keys_offer", "OfferWidget": "@ui/hud/offers/keys" },
            "offer_building_queue": { "OfferView": "@ui/windows/offers/building_queue_offer",
                                      "OfferWidget": "@ui/hud/offers/queue" } } } } })";

    static constexpr const char* ShopContent = R"({ "$assets": {
        "test_daily": { "$type": "ShopItemConfig", "Guid": "TestDaily",
          "Parts": [ { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_coin", "Value": 5 } } ],
          "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 2 } } ] },
        "test_promo_a": { "$type": "ShopItemConfig", "Guid": "TestPromoA",
          "Parts": [ { "$type": "InApp", "Value": "promo_newcomer" }, { "$type": "MaxCount", "Value": 1 } ],
          "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 10 } } ] },
        "test_promo_b": { "$type": "ShopItemConfig", "Guid": "TestPromoB",
          "Parts": [ { "$type": "InApp", "Value": "promo_muscle" }, { "$type": "MaxCount", "Value": 1 } ],
          "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 20 } } ] },
        "test_pack": { "$type": "ShopItemConfig", "Guid": "TestPack",
          "Parts": [ { "$type": "InApp", "Value": "gems_pouch" } ],
          "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 50 } } ] },
        "test_box": { "$type": "ShopItemConfig", "Guid": "TestBox",
          "Parts": [ { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_gem", "Value": 1000 } } ],
          "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 1 } } ] },
        "old_quarter_shop": { "$type": "ShopConfigs", "Condition": { "$type": "All" }, "Configs": [
          { "TypeShop": "Promotions", "Configs": [ "test_promo_a", "test_promo_b" ] },
          { "TypeShop": "Daily", "Configs": [ "test_daily" ] },
          { "TypeShop": "Crystals", "Configs": [ "test_pack" ] },
          { "TypeShop": "Hero", "Configs": [ "test_box" ] } ] } } })";

    static constexpr const char* GiftsContent = R"({ "$assets": {
        "daily_gifts": { "$type": "DailyGiftsConfig",
          "Base": { "Days": [
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 1 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 2 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 3 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 4 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 5 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 6 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 7 } ] } ] },
          "Extra": { "Days": [
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 1 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 2 } ] },
            { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 3 } ] } ] } } } })";

    explicit ShopTest(std::map<std::string, std::string> files = {}) : GameTest(WithContent(std::move(files))) {}

    static std::map<std::string, std::string> WithContent(std::map<std::string, std::string> files) {
        files.emplace("configs/offers/offers.jsonc", OffersContent);
        files.emplace("configs/shop/old_quarter.jsonc", ShopContent);
        files.emplace("configs/shop/docks.jsonc", R"({ "$assets": { "docks_shop": { "$type": "ShopConfigs" } } })");
        files.emplace("configs/shop/downtown.jsonc",
                      R"({ "$assets": { "downtown_shop": { "$type": "ShopConfigs" } } })");
        files.emplace("configs/gifts/daily_gifts.jsonc", GiftsContent);
        return files;
    }

    void SetUp() override {
        GameTest::SetUp();
        StartGameplay();
    }
    // What a gameplay start does for these features, on the empty scene.
    void StartGameplay() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Service<IShopManager>().Activate(false);
        Play(1);
    }
    void RestartGameplay() {
        Restart();
        StartGameplay();
    }

    static IOfferManager& Offers() { return Service<IOfferManager>(); }
    static IShopManager& Shop() { return Service<IShopManager>(); }
    static IDailyGiftsManager& Gifts() { return Service<IDailyGiftsManager>(); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static const OfferConfig& Offer(std::string_view name) { return GameContent().Get<OfferConfig>(name); }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static double Balance(std::string_view currency) { return Wallet().GetCurrency(Currency(currency)); }

    // The clock jumps on by that much, and the game runs a frame.
    void Advance(double seconds) {
        ITimeManager& time = Service<ITimeManager>();
        time.SetShift(time.Shift() + Duration::FromSeconds(seconds));
        Play(2);
    }
    // The clock moves on to that time of the next day.
    void NextDayAt(double hours) {
        const DateTime now = Service<ITimeManager>().CurrentDateTime();
        const DateTime target = now.Date().AddDays(1) + Duration::FromHours(hours);
        Advance((target - now).TotalSeconds());
    }
};

}  // namespace cr
