/*
 * Tests the free opens of recruiting boxes: when they are used up, when they come back, how their
 * records survive a restart and which conditions follow them. The fixture listens for change
 * events before the first frame, since that frame already raises some. Time is moved by shifting
 * the game clock and playing a frame, in which the manager brings its records up to date.
 */
#include "meta/recruiting/hero_recruiting_manager.h"

#include "meta/loot/loot_test.h"
#include "meta/recruiting/hero_recruiting_conditions.h"

namespace cr {
namespace {

class HeroRecruitingManagerTest : public LootTest {
protected:
    // Listening from before the first frame.
    void SetUp() override {
        // Skips LootTest::SetUp on purpose: it plays a frame, and the first events would be gone
        // before the listener is added. The windows are therefore not initialized in these tests.
        GameTest::SetUp();
        Recruiting().CountFreeOpenTodayChangedAction.AddListener(
            &_listener, [this](const std::string& id) { _changes.push_back(id); });
        Play(1);
    }
    static IHeroRecruitingManager& Recruiting() { return Service<IHeroRecruitingManager>(); }
    // Looks the record up anew each time, so it also works after a Restart. An unknown id gives
    // null, so this needs a record of TestDaily to exist.
    static DataHeroRecruiting& Daily() { return *Recruiting().GetDataHeroRecruiting("TestDaily"); }
    // The clock jumps on by that much.
    void Advance(double seconds) {
        ITimeManager& time = Service<ITimeManager>();
        // Adds to the shift already in place, so jumps accumulate: 599.9 and then 0.1 seconds make
        // up the cooldown of 600.
        time.SetShift(time.Shift() + Duration::FromSeconds(seconds));
        Play(1);
    }

    Object _listener;
    std::vector<std::string> _changes;
};

TEST_F(HeroRecruitingManagerTest, ANewRecordIsFreeOnTheFirstFrameAndWaitsBetweenFreeOpensUntilThePeriodEnds) {
    EXPECT_TRUE(Recruiting().IsInit());
    EXPECT_THAT(_changes, testing::ElementsAre("TestDaily", "TestRare"));
    EXPECT_TRUE(Daily().CanFreeOpen);
    EXPECT_TRUE(Recruiting().CanFreeOpen());
    EXPECT_EQ(Recruiting().GetDataHeroRecruiting("Nothing"), nullptr);

    // The manager's own CanFreeOpen holds while at least one box is free, so both have to be
    // opened before it turns false.
    Recruiting().OpenFreeLootBox("TestRare");
    Recruiting().OpenFreeLootBox("TestDaily");
    EXPECT_FALSE(Daily().CanFreeOpen);
    EXPECT_FALSE(Recruiting().CanFreeOpen());
    Advance(599.9);
    EXPECT_FALSE(Daily().CanFreeOpen);
    Advance(0.1);
    EXPECT_TRUE(Daily().CanFreeOpen);

    Recruiting().OpenFreeLootBox("TestDaily");
    EXPECT_EQ(Daily().CountFreeOpenToday, 2);
    // An hour is well past the cooldown of 600 seconds, so what keeps the box closed now is the
    // limit of 2 opens.
    Advance(3600);
    EXPECT_FALSE(Daily().CanFreeOpen) << "the day's free opens are used";
    _changes.clear();
    // A jump of one whole CooldownUpdate ends the period wherever in it the clock stood.
    Advance(86400);
    EXPECT_TRUE(Daily().CanFreeOpen);
    EXPECT_EQ(Daily().CountFreeOpenToday, 0);
    EXPECT_THAT(_changes, testing::ElementsAre("TestDaily", "TestRare"));
}

TEST_F(HeroRecruitingManagerTest, UnlockingAllMakesEveryBoxFreeAndTheNextFrameKeepsThemSo) {
    Play(1);
    Recruiting().OpenFreeLootBox("TestDaily");
    Recruiting().OpenFreeLootBox("TestRare");
    _changes.clear();
    Recruiting().UnlockAllFreeOpen(nullptr);
    // Checked before a frame is played, so the events must come from the unlock itself and not
    // from the next update.
    EXPECT_THAT(_changes, testing::ElementsAre("TestDaily", "TestRare"));
    Play(1);
    EXPECT_TRUE(Daily().CanFreeOpen);
    EXPECT_TRUE(Recruiting().GetDataHeroRecruiting("TestRare")->CanFreeOpen);
    EXPECT_EQ(Daily().CountFreeOpenToday, 0);
}

// A saved record of a box that left the content is dropped, and a box that came since gets a record of its own.
TEST_F(HeroRecruitingManagerTest, ARestartDropsTheRecordsOfGoneBoxesAndAddsNewOnes) {
    Play(1);
    Recruiting().OpenFreeLootBox("TestDaily");
    auto saved = Service<IProgressManager>().TryGet<HeroRecruitingManager::PersistentData>("HeroRecruiting");
    ASSERT_NE(saved, nullptr);
    // The records stand in the order of the collection, so this removes TestRare. With the foreign
    // record put in front, the save reads TestGone, TestDaily: one to drop, one to keep at a new
    // position and one to create.
    saved->Datas.erase(saved->Datas.begin() + 1);
    auto gone = std::make_shared<DataHeroRecruiting>();
    gone->OnlineConfigId = "TestGone";
    saved->Datas.insert(saved->Datas.begin(), gone);
    // The edits must be saved before the restart, as the new run reads its records from the save.
    Service<IProgressManager>().Save("HeroRecruiting");

    Restart();
    Play(1);
    EXPECT_EQ(Recruiting().GetDataHeroRecruiting("TestGone"), nullptr);
    // The open made before the restart is still counted although the record moved from first to
    // second place, so records are matched by id and not by position.
    EXPECT_EQ(Daily().CountFreeOpenToday, 1);
    ASSERT_NE(Recruiting().GetDataHeroRecruiting("TestRare"), nullptr);
    EXPECT_TRUE(Recruiting().GetDataHeroRecruiting("TestRare")->CanFreeOpen);
}

TEST_F(HeroRecruitingManagerTest, TheRecruitingRulesFollowTheFreeOpensAndTheKeys) {
    InitHeroRecruitingManagerCondition isInit;
    FreeOpenHeroRecruitingCondition isFree;
    EnoughCurrencyHeroRecruitingCondition canPay;
    int calls = 0;
    // Declared after the counter and the conditions, so it is destroyed before them.
    CompositeDisposable group;
    isFree.AddChangeValidCallback([&] { ++calls; }, group);
    canPay.AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_TRUE(isInit.IsValid() && isFree.IsValid());

    Recruiting().OpenFreeLootBox("TestDaily");
    Recruiting().OpenFreeLootBox("TestRare");
    EXPECT_FALSE(isFree.IsValid());
    EXPECT_EQ(calls, 2) << "one call for each box";

    Wallet().SetCurrency(Currency("test_key"), 0, true);
    EXPECT_FALSE(canPay.IsValid());
    Wallet().SetCurrency(Currency("test_key"), 1, true);
    EXPECT_TRUE(canPay.IsValid()) << "one key opens a box";
    // The two free opens gave 2 calls and the two wallet changes one each.
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace cr
