/*
 * Drives the recruiting window's panels from a tap to the opened chest and checks the price in
 * keys, the rewards and the analytics entries. An open goes from the panel, which uses a free open
 * or takes keys, to the chest window, whose closing lets the next box be opened. The tests
 * therefore play enough time for the chest and close it before they go on. The journal on disk
 * tells free opens from paid ones, which the wallet alone would not show in full.
 */
#include "windows/recruiting/hero_recruiting_panel.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "meta/loot/loot_test.h"
#include "meta/offers/offer_config.h"
#include "meta/recruiting/i_hero_recruiting_manager.h"
#include "windows/offers/offer_window.h"
#include "windows/recruiting/hero_recruiting_window.h"

namespace cr {
namespace {

// The recruiting window on the test's boxes, with three keys.
class HeroRecruitingPanelTest : public LootTest {
protected:
    // Three keys are enough for a few single opens and too few for ten at once, which the tests
    // below rely on.
    void SetUp() override {
        LootTest::SetUp();
        Wallet().IncreaseCurrency(Currency("test_key"), 3, false, true);
        (void)Windows().Open<HeroRecruitingWindow>();
        PlaySeconds(1);
    }
    static HeroRecruitingPanel& Panel(std::string_view name) {
        return *Windows()
                    .TryGetWindow<HeroRecruitingWindow>()
                    ->GetObject()
                    .Find(name)
                    ->GetComponent<HeroRecruitingPanel>();
    }
    static std::string TextOf(HeroRecruitingPanel& panel, std::string_view path) {
        return panel.GetObject().Find(path)->GetComponent<Label>()->PlainText();
    }
    static DataHeroRecruiting& Daily() { return *Service<IHeroRecruitingManager>().GetDataHeroRecruiting("TestDaily"); }
    // Lets the chest play out and takes its rewards.
    void TakeChest() {
        PlaySeconds(6);
        // A failed ASSERT ends this helper alone, and the calling test goes on.
        ASSERT_TRUE(Windows().IsOpen<ChestWindow>());
        Windows().CloseImmediate<ChestWindow>();
        Play(2);
    }
    // The open types of "Hero_Recruit_LootBox_Open", each as "count id type".
    std::vector<std::string> Opens() const {
        std::vector<std::string> opens;
        // A journal that cannot be read counts as empty and gives no opens. Each line is a JSON
        // entry of its own; other events are passed over and the file's order is kept, so a free
        // open and then a paid one give "1 TestDaily free", "1 TestDaily key".
        std::istringstream journal(ReadFile(_host.DataFolder() / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(journal, line);) {
            const Json entry = Json::Parse(line);
            if (entry.At("event").AsString() == "Hero_Recruit_LootBox_Open") {
                const Json& parameters = entry.At("parameters");
                opens.push_back(Format("{0} {1} {2}", parameters.At("LootBox_Count").AsInteger(),
                                       parameters.At("LootBox_Type").AsString(),
                                       parameters.At("LootBox_OpenType").AsString()));
            }
        }
        return opens;
    }
};

// The label offers two free opens, but after the first the next has to be waited for: the price
// turns from FREE to one key and the count gives way to a countdown. The paid open takes the keys
// from 3 to 2 and leaves the free count at 1. Each box brings 10 coins, hence 10 and then 20.
TEST_F(HeroRecruitingPanelTest, AFreeOpenSpendsNoKeyThenTheButtonAsksForAKeyAndCountsDown) {
    HeroRecruitingPanel& daily = Panel("advancedPanel");
    EXPECT_EQ(TextOf(daily, "freeCount"), "Daily free recruitments: 2");
    EXPECT_EQ(TextOf(daily, "onceButton/price"), "FREE");

    daily.TryOpenOneLootBox();
    Play(1);
    EXPECT_EQ(Balance("test_key"), 3);
    EXPECT_EQ(Daily().CountFreeOpenToday, 1);
    daily.TryOpenOneLootBox();  // a tap while the chest is open does nothing
    Play(1);
    EXPECT_EQ(Balance("test_key"), 3);
    TakeChest();
    EXPECT_EQ(Balance("test_coin"), 10);
    PlaySeconds(1.1);
    EXPECT_EQ(TextOf(daily, "onceButton/price"), "1");
    EXPECT_THAT(TextOf(daily, "freeCount"), testing::StartsWith("Next free: "));

    daily.TryOpenOneLootBox();
    Play(1);
    EXPECT_EQ(Balance("test_key"), 2);
    EXPECT_EQ(Daily().CountFreeOpenToday, 1);
    TakeChest();
    EXPECT_EQ(Balance("test_coin"), 20);
    EXPECT_THAT(Opens(), testing::ElementsAre("1 TestDaily free", "1 TestDaily key"));
}

// The chest's open-again button closes the chest, whose close completes its grant, and hands over to the panel,
// which pays for the next box and opens it.
TEST_F(HeroRecruitingPanelTest, TheChestOpensAgainForAKeyOnceItHasClosed) {
    Panel("epicPanel").TryOpenOneLootBox();
    PlaySeconds(1.3);
    ChestWindow* chest = Windows().TryGetWindow<ChestWindow>();
    ASSERT_NE(chest, nullptr);
    Button& again = *chest->GetObject().Find("openButton")->GetComponent<Button>();
    EXPECT_FALSE(again.GetObject().IsActiveInHierarchy()) << "while the chest falls";
    // The waits add up from the tap: at 1.3 s the chest falls, at 4.5 s it opens, and at 7 s the
    // button is up. They follow the length of the chest's animation, so a change there calls for
    // new times here.
    PlaySeconds(3.2);
    EXPECT_FALSE(again.GetObject().IsActiveInHierarchy()) << "while it opens";
    PlaySeconds(2.5);
    ASSERT_TRUE(again.GetObject().IsActiveInHierarchy());
    again.Clicked.Invoke();
    Play(2);
    // Three keys less one, since the first box was free and the second was paid for.
    EXPECT_EQ(Balance("test_key"), 2);
    EXPECT_EQ(Balance("test_coin"), 20);
    EXPECT_TRUE(Windows().IsOpen<ChestWindow>());
    EXPECT_THAT(Opens(), testing::ElementsAre("1 TestRare free", "1 TestRare key"));
}

TEST_F(HeroRecruitingPanelTest, TenBoxesAtOnceNeedTenKeysAndShowInOneChest) {
    HeroRecruitingPanel& daily = Panel("advancedPanel");
    // Three keys are short of ten, so nothing is opened or spent and the offer comes up instead.
    // Its config is compared by address: it must be the very object that the game content holds.
    daily.TryOpenMultiplyLootBox();
    Play(2);
    EXPECT_FALSE(Windows().IsOpen<ChestWindow>());
    EXPECT_EQ(Balance("test_key"), 3);
    const OfferWindow* offer = Windows().TryGetWindow<OfferWindow>();
    ASSERT_NE(offer, nullptr) << "short of keys, the keys offer shows";
    EXPECT_EQ(offer->ShownOffer(), &GameContent().Get<OfferConfig>("offer_keys"));
    Windows().CloseImmediate<OfferWindow>();
    Play(2);

    // 3 + 7 makes the ten keys, and all are spent although no free open has been used: ten at once
    // do not draw on the free ones. The 100 coins are in the wallet while the chest is still up.
    // The journal holds one entry with a count of 10, and none for the refused try.
    Wallet().IncreaseCurrency(Currency("test_key"), 7, false, true);
    daily.TryOpenMultiplyLootBox();
    Play(2);
    EXPECT_EQ(Balance("test_key"), 0);
    EXPECT_EQ(Balance("test_coin"), 100);
    EXPECT_EQ(Balance("test_gem"), 10);
    EXPECT_THAT(Opens(), testing::ElementsAre("10 TestDaily key"));
    TakeChest();
}

}  // namespace
}  // namespace cr
