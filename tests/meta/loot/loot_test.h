/*
 * Provides the shared fixture for tests of loot, recruiting and rewards: a running game with small
 * boxes whose contents are known in advance. The constructor adds the box content to the files
 * handed to GameTest, and SetUp then brings up the UI and the windows and plays a first frame. The
 * static helpers reach services and configs by lookup, so they work once the game has been set up.
 * Tests usually act through them, play some frames and then read balances, windows, sounds and
 * reports.
 */
#pragma once

#include <algorithm>
#include <string>

#include "app/audio/audio_config.h"
#include "app/audio/audio_track.h"
#include "app/clock/i_time_manager.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/audio/audio_source.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_config.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/rewards/reward_reports.h"
#include "meta/rewards/settings_take_reward.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/rewards/chest_window.h"
#include "windows/rewards/reward_window.h"

namespace cr {

// The game on boxes of its own. "test_box" always gives 10 coins and a gem; its second group gives a gem or nothing.
// The two recruiting boxes of the window open it: "TestDaily" twice a day with ten minutes between, "TestRare" once,
// each for a key.
class LootTest : public GameTest {
protected:
    // The tests count on these numbers and on the order of the collection, which is the order in
    // which change events name the boxes. Assets refer to each other by asset name, such as
    // test_coin, while events and reports use the Guid, TestCoin, and recruiting records the
    // OnlineConfigId. The cooldowns are in seconds: 600 is ten minutes and 86400 a day.
    static constexpr const char* BoxesContent = R"({ "$assets": {
        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin",
                       "Config": [ { "$type": "MainIcon", "Value": "coin" } ] },
        "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem",
                      "Config": [ { "$type": "MainIcon", "Value": "gem" } ] },
        "test_key": { "$type": "CurrencyConfig", "Guid": "TestKey",
                      "Config": [ { "$type": "MainIcon", "Value": "key" } ] },
        "test_box": { "$type": "LootBoxConfig", "LootboxID": "TestBox", "CurrencyConfig": "test_key",
          "Parts": [ { "$type": "MainIcon", "Value": "chest_wood" },
                     { "$type": "ChestIconClose", "Value": "chest_wood" },
                     { "$type": "ChestIconOpen", "Value": "chest_wood_open" } ],
          "RewardsByGroup": [
            { "RewardsInGroup": [
              { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 10 }, "Probability": 100 } ] },
            { "RewardsInGroup": [
              { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 1 }, "Probability": 100 } ] } ] },
        "recruiting_advanced": { "$type": "HeroRecruitingConfig", "OnlineConfigId": "TestDaily", "BoxName": "Recruiting/Epic",
                        "MaxOpenInDay": 2, "CooldownNextFree": 600, "CooldownUpdate": 86400, "TargetLootbox": "test_box",
                        "CurrencyAmount": { "Type": "test_key", "Value": 1 } },
        "recruiting_epic": { "$type": "HeroRecruitingConfig", "OnlineConfigId": "TestRare", "BoxName": "Recruiting/Epic",
                       "MaxOpenInDay": 1, "CooldownNextFree": 0, "CooldownUpdate": 86400, "TargetLootbox": "test_box",
                       "CurrencyAmount": { "Type": "test_key", "Value": 1 } },
        "recruiting_collection": { "$type": "HeroRecruitingCollection", "Configs": [ "recruiting_advanced", "recruiting_epic" ] } } })";

    // The default argument lets TEST_F create the fixture, which needs a constructor that can be
    // called without arguments.
    explicit LootTest(std::map<std::string, std::string> files = {}) : GameTest(WithBoxes(std::move(files))) {}

    // Static because it runs while the base class argument is being built, before there is an
    // object to call it on.
    static std::map<std::string, std::string> WithBoxes(std::map<std::string, std::string> files) {
        // emplace leaves an existing key alone, so a test that passes its own file under this path
        // keeps it and does not get BoxesContent.
        files.emplace("configs/recruiting/recruiting.jsonc", BoxesContent);
        return files;
    }

    // Windows can open only after Initialize. Restart does not repeat these steps, so a test that
    // restarts has a window manager without its windows. A derived fixture that must act before
    // the first frame calls GameTest::SetUp instead and goes without the UI steps.
    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(1);
    }

    // These accessors look the service up on each call, so no reference to a service of the old
    // run outlives a Restart.
    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static IRewardManager& RewardGrants() { return Service<IRewardManager>(); }
    static ILootBoxManager& LootBoxes() { return Service<ILootBoxManager>(); }
    // Takes the asset name, such as "test_key", not the Guid.
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static const LootBoxConfig& Box() { return GameContent().Get<LootBoxConfig>("test_box"); }
    static double Balance(std::string_view currency) { return Wallet().GetCurrency(Currency(currency)); }
    static std::shared_ptr<IReward> Amount(std::string_view currency, double value) {
        return std::make_shared<CurrencyAmount>(Currency(currency), value);
    }
    // Collect sounds that are playing now.
    static int CollectSounds() {
        // Sources are matched by clip and counted one by one, so sounds that overlap add up. One
        // that has ended no longer counts, so a test must look soon after the sound starts and let
        // earlier ones run out first.
        const AudioTrack* track = GameContent().Get<AudioConfig>("AudioConfig").ResourceCollectTrack;
        return static_cast<int>(
            std::ranges::count_if(Scenes().FindComponents<AudioSource>(),
                                  [&](const AudioSource* s) { return s->IsPlaying() && s->Clip == track->Clip(); }));
    }
    // Each line holds the id, placement, amount, balance after the grant and type: 10 coins on top
    // of 5 read "TestCoin Test 10 15 Currency". It reads the data folder of this test's host, so
    // it cannot be static like the other helpers.
    std::vector<std::string> Reports() const { return RewardReports(_host.DataFolder()); }
};

}  // namespace cr
