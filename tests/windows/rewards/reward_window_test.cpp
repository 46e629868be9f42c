#include "windows/rewards/reward_window.h"

#include "engine/canvas/graphics/label.h"
#include "meta/loot/loot_test.h"
#include "ui/elements/ui_element.h"
#include "windows/rewards/reward_item_view.h"
#include "windows/rewards/rewards_block_view.h"

namespace cr {
namespace {

class RewardWindowTest : public LootTest {
protected:
    static RewardWindow* Shown() { return Windows().TryGetWindow<RewardWindow>(); }
    // The cells that are up, each as its amount.
    static std::vector<std::string> ShownCells() {
        std::vector<std::string> cells;
        for (RewardItemView* view : Shown()->GetObject().GetComponentsInChildren<RewardItemView>()) {
            cells.push_back(view->GetObject().Find("amount")->GetComponent<Label>()->PlainText());
        }
        return cells;
    }
    static std::string Title() { return Shown()->GetObject().Find("title")->GetComponent<Label>()->PlainText(); }
};

// Like rewards share a cell, in the order in which they first came; the rewards given are left as they were.
TEST_F(RewardWindowTest, CellsComeUpOneByOneWithLikeRewardsMergedAndTheCloseCallsBackOnce) {
    const std::vector<std::shared_ptr<IReward>> rewards = {Amount("test_coin", 5), Amount("test_gem", 1),
                                                           Amount("test_coin", 7)};
    int closed = 0;
    (void)Windows().Open<RewardWindow>({rewards, [&closed] { ++closed; }, StateReward::Victory});
    Play(1);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("12")) << "the first cell comes up at once";
    EXPECT_FALSE(Shown()->GetObject().Find("collectButton")->GetComponent<UIElement>()->IsActive());
    PlaySeconds(0.3);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("12", "1"));
    EXPECT_EQ(Title(), "Victory!");
    EXPECT_EQ(rewards[0]->GetValue(), 5);
    EXPECT_EQ(rewards[2]->GetValue(), 7);
    PlaySeconds(1);
    EXPECT_TRUE(Shown()->GetObject().Find("collectButton")->GetComponent<UIElement>()->IsActive());

    Windows().CloseImmediate<RewardWindow>();
    Play(2);
    EXPECT_EQ(closed, 1);

    // Opened again, it starts from no cells and the new state's header.
    (void)Windows().Open<RewardWindow>({{Amount("test_gem", 2)}, {}, StateReward::Purchased});
    Play(1);
    EXPECT_THAT(ShownCells(), testing::ElementsAre("2"));
    EXPECT_EQ(Title(), "Purchased");
    EXPECT_EQ(closed, 1);
}

// A block of two cells inside another window shows the first two rewards as given, the first after a moment and the
// second a little later.
class RewardsBlockViewTest : public LootTest {
protected:
    RewardsBlockViewTest()
        : LootTest({{"templates/test/block.jsonc", R"({ "RectTransform": {}, "Canvas": {},
            "RewardsBlockView": { "RewardItemViews": [ "cell0", "cell1" ], "DelayAnimItems": 0.25 },
            "children": [ { "use": "ui/windows/rewards/cell", "name": "cell0" },
                          { "use": "ui/windows/rewards/cell", "name": "cell1" } ] })"}}) {}
};

TEST_F(RewardsBlockViewTest, ItBindsOneRewardToACellAndRevealsThemInTurn) {
    SceneObject& block = Instantiate(GameContent().Template("test/block"));
    Play(1);
    auto* view = block.GetComponent<RewardsBlockView>();
    const auto shown = [&block] {
        std::vector<std::string> cells;
        for (RewardItemView* cell : block.GetComponentsInChildren<RewardItemView>()) {
            cells.push_back(cell->Reward()->ToString());
        }
        return cells;
    };
    EXPECT_THAT(shown(), testing::IsEmpty());
    view->InitRewards({Amount("test_coin", 5), Amount("test_coin", 7), Amount("test_gem", 1)});
    PlaySeconds(0.2);
    EXPECT_THAT(shown(), testing::IsEmpty());
    PlaySeconds(0.15);
    EXPECT_THAT(shown(), testing::ElementsAre("5"));
    PlaySeconds(0.3);
    EXPECT_THAT(shown(), testing::ElementsAre("5", "7"));
}

}  // namespace
}  // namespace cr
