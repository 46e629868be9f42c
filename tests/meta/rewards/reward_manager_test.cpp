#include "meta/rewards/reward_manager.h"

#include "meta/loot/loot_box_reward.h"
#include "meta/loot/loot_test.h"
#include "windows/rewards/reward_item_view.h"

namespace cr {
namespace {

class RewardManagerTest : public LootTest {
protected:
    void SetUp() override {
        LootTest::SetUp();
        Wallet().OnCurrencyChanged.AddListener(
            &_listener, [this](const CurrencyConfig* currency) { _changes.push_back(currency->Guid); });
    }
    static RewardWindow* Shown() { return Windows().TryGetWindow<RewardWindow>(); }
    // The amounts of the cells that the window shows.
    static std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (RewardItemView* view : Shown()->GetObject().GetComponentsInChildren<RewardItemView>()) {
            cells.push_back(view->Reward()->ToString());
        }
        return cells;
    }

    Object _listener;
    std::vector<std::string> _changes;
};

// The stores hold the rewards while the window is open, but tell nobody until it closes; the grant ends then, with
// the collect sound. A loot box in the list reaches the window as what it rolled.
TEST_F(RewardManagerTest, AWindowedGrantHoldsTheEventsBackUntilTheWindowHasClosed) {
    SettingsTakeReward settings;
    settings.Placement = "Test";
    const Task<> grant =
        RewardGrants().Accept({Amount("test_coin", 5), std::make_shared<LootBoxReward>(&Box(), 3)}, settings);
    Play(30);
    EXPECT_EQ(Balance("test_coin"), 15);
    EXPECT_EQ(Balance("test_gem"), 1);
    EXPECT_THAT(_changes, testing::IsEmpty());
    EXPECT_TRUE(grant.IsRunning());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_THAT(Cells(), testing::ElementsAre("15", "1")) << "like rewards share a cell";
    EXPECT_EQ(CollectSounds(), 0);

    Windows().CloseImmediate<RewardWindow>();
    Play(2);
    EXPECT_FALSE(grant.IsRunning());
    EXPECT_THAT(_changes, testing::ElementsAre("TestCoin", "TestCoin", "TestGem"));
    EXPECT_EQ(CollectSounds(), 1);
    EXPECT_THAT(Reports(), testing::ElementsAre("TestCoin Test 5 5 Currency", "TestCoin Test 10 15 Currency",
                                                "TestGem Test 1 1 Currency"));
}

TEST_F(RewardManagerTest, AnEmptyWindowedGrantStillWaitsForItsWindowAndSoundsOnce) {
    const Task<> grant = RewardGrants().Accept(std::vector<std::shared_ptr<IReward>>{}, SettingsTakeReward{});
    Play(30);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_THAT(Cells(), testing::IsEmpty());
    Windows().CloseImmediate<RewardWindow>();
    Play(2);
    EXPECT_FALSE(grant.IsRunning());
    EXPECT_EQ(CollectSounds(), 1);
}

// With no window to wait for, the grant would never end and its rewards would never be announced.
TEST_F(RewardManagerTest, AGrantWhoseWindowCannotOpenGoesOnAtOnce) {
    Restart();  // the window manager of the new run has not been given its windows
    Wallet().OnCurrencyChanged.AddListener(
        &_listener, [this](const CurrencyConfig* currency) { _changes.push_back(currency->Guid); });
    const Task<> grant =
        RewardGrants().Accept(std::vector<std::shared_ptr<IReward>>{Amount("test_coin", 5)}, SettingsTakeReward{});
    Play(2);
    TakeErrors();
    EXPECT_FALSE(grant.IsRunning());
    EXPECT_THAT(_changes, testing::ElementsAre("TestCoin"));
    EXPECT_EQ(Balance("test_coin"), 5);
}

TEST_F(RewardManagerTest, WithoutAWindowEachRewardSoundsAsAskedAndTheListOnceMore) {
    for (const bool isPlaySound : {true, false}) {
        Play(120);  // the sounds before have ended
        SettingsTakeReward settings;
        settings.IsWithWindow = false;
        settings.IsPlaySound = isPlaySound;
        const Task<> grant = RewardGrants().Accept({Amount("test_coin", 1), Amount("test_gem", 1)}, settings);
        EXPECT_FALSE(grant.IsRunning());
        // With the sound asked for, the wallet sounds each reward too.
        EXPECT_EQ(CollectSounds(), isPlaySound ? 5 : 1);
        EXPECT_EQ(Shown(), nullptr);
    }
    EXPECT_THAT(_changes, testing::ElementsAre("TestCoin", "TestGem", "TestCoin", "TestGem"));

    // A single grant never opens the window nor calls the held-back event.
    SettingsTakeReward silent;
    silent.IsNeedInvokeEvent = false;
    RewardGrants().Accept(Amount("test_coin", 1), silent);
    Play(30);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(_changes.size(), 4u);
    EXPECT_EQ(Balance("test_coin"), 3);
}

}  // namespace
}  // namespace cr
