/*
 * Puts saved quest records into the data folder, makes quests on their keys and checks what they
 * show, pay out and write back. SetUp copies the fixture records and restarts the game, so each
 * test begins with them in place. Load builds and starts a quest from a config made in the test,
 * and Record reads back the file kept under the same key. A test that restarts lets go of its
 * quests first and then loads them again with new configs, so what the second quest knows comes
 * from its save.
 */
#include <filesystem>
#include <functional>

#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "engine/host/files.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "quests/kinds/area_quests.h"
#include "quests/kinds/business_quests.h"
#include "quests/kinds/car_quests.h"
#include "quests/kinds/earn_currency_quest.h"
#include "quests/kinds/has_items_in_inventory_quest.h"
#include "quests/kinds/hero_quests.h"
#include "quests/kinds/income_quests.h"
#include "quests/kinds/parameter_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Records of the counting kinds, copied as they are from the saves of a late game: some under way, some reached and
// waiting for their claim, one claimed. Each test's quests are made from definitions of its own on those keys.
class SavedQuestsTest : public GameTest {
protected:
    SavedQuestsTest() : GameTest(HeroesContent()) {}

    // The restart has to come after the copy: the game that the tests use must start with these
    // records already in its Saves folder.
    void SetUp() override {
        GameTest::SetUp();
        // The records lie one folder down, by category, and without the recursive option copy
        // would take just the files directly in the source folder. No overwrite option is given,
        // so a record that is already there makes copy throw.
        std::filesystem::copy(ProjectRoot() / "tests/fixtures/saves/counted_quests", _host.DataFolder() / "Saves",
                              std::filesystem::copy_options::recursive);
        Restart();
    }

    // The quest of the record under key ("Category/Id"), from a definition of its kind, started.
    std::shared_ptr<Quest<>> Load(const std::string& key, std::shared_ptr<QuestConfig<>> config) {
        // "Daily_OldQuarter/OQ_Daily_03" gives the category "Daily_OldQuarter" and the id
        // "OQ_Daily_03". The key must hold a slash: without one, find returns npos, npos + 1 wraps
        // to 0, and both fields become the whole key.
        config->Category = key.substr(0, key.find('/'));
        config->Id = key.substr(key.find('/') + 1);
        // CreateQuest is handed a reference, so the fixture keeps a share of the config and it
        // outlives the caller's own pointer.
        _configs.push_back(config);
        auto& registry = Service<IGeneralQuestsManager>();
        auto quest = registry.CreateQuest(*config);
        registry.StartQuest(quest);
        return quest;
    }

    // A saved record as the release build writes it: the debug build lays its saves out over lines for reading.
    std::string Record(const std::string& key) const {
        // A missing file reads as an empty text, so a record that was not written shows up as a
        // failed comparison.
        std::string text = ReadFile(_host.DataFolder() / ("Saves/" + key + ".json")).value_or("");
        // Blanks go everywhere, inside quoted values too. That does no harm to records of flags
        // and numbers, but a text value with spaces would come back changed.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    // Works for any config with a TargetCount. It returns the concrete type, so that a caller can
    // still set further fields such as Type before Load.
    template <class TConfig>
    static std::shared_ptr<TConfig> Counting(int target) {
        auto config = std::make_shared<TConfig>();
        config->TargetCount = target;
        return config;
    }

    // This kind holds its goal in Target, not TargetCount, so Counting cannot make it. The goal of
    // 3 equals the count in both records that use it, which therefore stand as reached.
    static std::shared_ptr<UpgradeParameterFewTimesConfig> ParameterUps(std::vector<std::shared_ptr<IReward>> rewards) {
        auto config = std::make_shared<UpgradeParameterFewTimesConfig>();
        config->ParameterName = "Income";
        config->Target = 3;
        config->Rewards = std::move(rewards);
        return config;
    }

    // Content is looked up again at each call, so no config pointer is carried over a Restart.
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("cash"); }
    static const InventoryItemConfig* Tokens() { return &GameContent().Get<InventoryItemConfig>("token_a"); }
    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }

    // Load adds to the list and nothing here empties it, so configs from before a Restart stay
    // alive beside those made after it.
    std::vector<std::shared_ptr<QuestConfig<>>> _configs;
};

// The targets agree with the saved flags: 4 of 10 is under way, 20 of 20 is reached. The last two
// rows share kind, count and target and differ in the claimed flag, which shows that it is read
// from the record and not worked out from the count.
TEST_F(SavedQuestsTest, EachCountingKindReadsItsCountAndFlagsAsTheGameWroteThem) {
    auto items = Counting<HasItemsInInventoryConfig>(30);
    items->Type = "HeroTokenItem";
    const struct {
        const char* Key;
        std::shared_ptr<QuestConfig<>> Config;
        const char* Current;
        bool IsReached;
        bool IsClaimed;
        float Time;
    } records[] = {
        {"Achievements_Docks_Main/DK_Ach_02", Counting<UpgradeAnyBusinessesConfig>(10), "4", false, false, 241.88506f},
        {"Achievements_Docks_Main/DK_Ach_05", Counting<CompleteAreaRaidFewTimesConfig>(5), "3", false, false,
         284.7746f},
        {"Achievements_Docks_Side/DK_Side_07", items, "2", false, false, 0},
        {"Achievements_OldQuarter_Side/OQ_Side_02", Counting<CollectPassiveIncomeFewTimesConfig>(20), "20", true, false,
         711.67035f},
        {"Achievements_OldQuarter_Side/OQ_Side_06", Counting<UpgradeHeroLevelFewTimesConfig>(3), "3", true, false,
         153.55663f},
        {"Achievements_OldQuarter_Side/OQ_Side_09", Counting<UpgradeTransportLevelFewTimesConfig>(3), "3", true, false,
         338.7614f},
        {"Daily_OldQuarter/OQ_Daily_03", ParameterUps({}), "3", true, false, 67.950035f},
        {"MainQuests_OldQuarter/OQ_Main_06", ParameterUps({}), "3", true, true, 79.702545f},
    };
    // The checks are EXPECT, so one bad record does not hide the rest, and the trace names the key
    // that failed.
    for (const auto& record : records) {
        SCOPED_TRACE(record.Key);
        const auto quest = Load(record.Key, record.Config);
        EXPECT_EQ(quest->Current(), record.Current);
        EXPECT_EQ(quest->IsConditionsMet(), record.IsReached);
        EXPECT_EQ(quest->IsRewardReceived(), record.IsClaimed);
        // The time has been through text, so it is compared within a few units in the last place,
        // not bit for bit.
        EXPECT_FLOAT_EQ(quest->Time(), record.Time);
    }
}

TEST_F(SavedQuestsTest, ASavedCountGoesOnAndIsWrittenAsTheGameWroteIt) {
    const auto hero = Load("Achievements_Docks_Side/DK_Side_04", Counting<UpgradeHeroLevelFewTimesConfig>(3));
    EXPECT_EQ(hero->Current(), "0");
    // The hero has to be in the inventory first, since the upgrade works on the item found there.
    // The cash is set far above what one level should need.
    Inventory().TryAdd(&GameContent().Get<HeroItemConfig>("hero_a"), 1, "Test");
    Service<IWalletManager>().SetCurrency(Cash(), 1e9, true);
    Service<IHeroesManager>().TryUpgradeLevel(
        InventoryManagerExtensions::GetHeroItem(Inventory(), &GameContent().Get<HeroItemConfig>("hero_a")).get());
    EXPECT_EQ(hero->Current(), "1");

    Play(1);
    // The whole record is compared, so a renamed field, another field order or a time written as 0
    // instead of 0.0 fails here.
    EXPECT_EQ(Record("Achievements_Docks_Side/DK_Side_04"),
              R"({"IsConditionsMet":false,"IsRewardReceived":false,"Time":0.0,"Counter":1})");
}

// The claimed quest goes first, while cash and tokens are still untouched, so anything it paid
// would show. Then two claims on the waiting quest must give 50 cash and 3 tokens, not 100 and 6.
TEST_F(SavedQuestsTest, AReachedQuestPaysItsRewardsOnceAndAClaimedOneNever) {
    const auto rewards = [] {
        return std::vector<std::shared_ptr<IReward>>{std::make_shared<CurrencyAmount>(Cash(), 50),
                                                     std::make_shared<InventoryItemReward>(Tokens(), 3)};
    };
    auto waiting = Load("Daily_OldQuarter/OQ_Daily_03", ParameterUps(rewards()));
    auto claimed = Load("MainQuests_OldQuarter/OQ_Main_06", ParameterUps(rewards()));
    auto& wallet = Service<IWalletManager>();
    const double cash = wallet.GetCurrency(Cash());
    claimed->ClaimReward();
    EXPECT_EQ(wallet.GetCurrency(Cash()), cash);
    EXPECT_EQ(Inventory().Count(Tokens()), 0);

    waiting->ClaimReward();
    waiting->ClaimReward();
    EXPECT_EQ(wallet.GetCurrency(Cash()), cash + 50);
    EXPECT_EQ(Inventory().Count(Tokens()), 3);
    // The test drops its quests before the restart, so that it holds none from the game that is
    // going away. The quest loaded afterwards has to learn from the record that it was claimed.
    waiting.reset();
    claimed.reset();
    Restart();
    EXPECT_TRUE(Load("Daily_OldQuarter/OQ_Daily_03", ParameterUps(rewards()))->IsRewardReceived());
}

// A quest that has reached its goal comes back after a restart and hears its events until it is claimed. They must
// not count: its record went on past the goal, was saved so, and the quest read "5/3".
TEST_F(SavedQuestsTest, AReachedQuestWaitingForItsClaimCountsNoFurtherAfterARestart) {
    // Definitions are made anew for each start, as the game's content is.
    const auto earn = [] {
        auto config = std::make_shared<EarnCurrencyConfig>();
        config->TargetCurrency = Cash();
        config->TargetAmount = 100;
        return config;
    };
    const auto tokens = [] {
        auto config = Counting<HasItemsInInventoryConfig>(2);
        config->Type = "HeroTokenItem";
        return config;
    };
    // One payment of 150 crosses the goal of 100 and is counted whole. Two more after the restart
    // would make 450 if they still counted.
    const auto earnCash = [] { Service<IWalletManager>().IncreaseCurrency(Cash(), 150, false, true); };
    const auto addTokens = [] { Inventory().TryAdd(Tokens(), 3, "Test"); };
    // Can be repeated: the hero is added only when missing, and the cash is filled up again before
    // each raise.
    const auto levelUp = [] {
        const auto* config = &GameContent().Get<HeroItemConfig>("hero_a");
        if (!InventoryManagerExtensions::GetHeroItem(Inventory(), config)) {
            Inventory().TryAdd(config, 1, "Test");
        }
        Service<IWalletManager>().SetCurrency(Cash(), 1e9, true);
        Service<IHeroesManager>().TryUpgradeLevel(InventoryManagerExtensions::GetHeroItem(Inventory(), config).get());
    };
    const struct {
        const char* Key;
        // A function and not a config, because each case calls Load twice and needs a new
        // definition each time.
        std::function<std::shared_ptr<QuestConfig<>>()> Config;
        std::function<void()> Event;
        const char* Saved;  // the record once the goal is reached, as it must stay
    } cases[] = {
        // Reached in a late game, before this test.
        {"Achievements_OldQuarter_Side/OQ_Side_06", [] { return Counting<UpgradeHeroLevelFewTimesConfig>(3); }, levelUp,
         R"("Counter":3})"},
        // Reached here: a crossing amount counts whole, and a holding is counted as it stood.
        {"Test/Earn", earn, earnCash, R"("Counter":150.0})"},
        {"Test/Tokens", tokens, addTokens, R"("Counter":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        auto quest = Load(c.Key, c.Config());
        // The fixture's record is reached as it comes. The two Test keys have no record in the
        // table above and need one event to cross their goals.
        if (!quest->IsConditionsMet()) {
            c.Event();
        }
        // An ASSERT, because the steps after it mean nothing for a quest that is not yet waiting
        // for its claim.
        ASSERT_TRUE(quest->IsConditionsMet()) << quest->Current() << "/" << quest->Target();
        const std::string reached = quest->Current();
        quest.reset();
        Restart();

        quest = Load(c.Key, c.Config());
        // For the tokens these two events raise the holding from 3 to 9, while the quest must
        // still show 3.
        c.Event();
        c.Event();
        EXPECT_EQ(quest->Current(), reached);
        EXPECT_FALSE(quest->IsRewardReceived());
        Play(1);
        const std::string saved = Record(c.Key);
        // Only the end is compared, which leaves the flags and the time out. The opening quote and
        // the closing brace pin the number, so 13 or 31 cannot pass for 3.
        EXPECT_TRUE(saved.ends_with(c.Saved)) << saved;
        quest.reset();
    }
}

}  // namespace
}  // namespace cr
