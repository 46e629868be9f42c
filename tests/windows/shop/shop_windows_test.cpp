#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_object.h"
#include "meta/shop/shop_test.h"
#include "scripting/instructions/shop_instructions.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "ui/root/ui_root.h"
#include "windows/offers/offer_widget.h"
#include "windows/shop/shop_item_view.h"
#include "windows/shop/shop_window.h"

namespace cr {
namespace {

// The shop's window on the test shop, with a deal that draws one of two rewards.
class ShopWindowsTest : public ShopTest {
protected:
    ShopWindowsTest()
        : ShopTest(
              {{"templates/test/offer_strip.jsonc",
                R"({ "name": "offers", "RectTransform": {}, "OffersWidgetContainer": { "ParentContainer": "." } })"},
               {"configs/shop/old_quarter.jsonc", R"({ "$assets": {
            "test_draw": { "$type": "ShopItemConfig", "Guid": "TestDraw",
              "Parts": [ { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_coin", "Value": 0 } } ],
              "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 11 } },
                               { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 22 } } ] },
            "old_quarter_shop": { "$type": "ShopConfigs", "Condition": { "$type": "All" }, "Configs": [
              { "TypeShop": "Daily", "Configs": [ "test_draw" ] } ] } } })"}}) {}

    ShopWindow* OpenShop() {
        (void)Service<IWindowManager>().Open<ShopWindow>();
        PlaySeconds(1.5);
        return Service<IWindowManager>().TryGetWindow<ShopWindow>();
    }
};

// A deal shows what it sells today: the drawn reward's amount, not the first reward of its list.
TEST_F(ShopWindowsTest, ADailyDealShowsTheRewardThatItSells) {
    const auto item = Shop().TryGetShopItem(TypeShop::Daily, "TestDraw");
    ASSERT_NE(item, nullptr);
    ShopWindow* window = OpenShop();
    ASSERT_NE(window, nullptr);
    const auto views = Scenes().FindComponents<DailyShopItemView>();
    const auto shown = std::ranges::find_if(
        views, [](const DailyShopItemView* view) { return view->GetObject().IsActiveInHierarchy(); });
    ASSERT_NE(shown, views.end());
    const Label* amount = (*shown)->GetObject().Find("amount")->GetComponent<Label>();
    EXPECT_EQ(amount->Text(), item->NumberReward == 0 ? "x11" : "x22");
}

// Content shorter than the screen leaves nothing to scroll, and a move to a block keeps the top in place.
TEST_F(ShopWindowsTest, MovingToABlockNeverScrollsPastTheEnds) {
    ShopWindow* window = OpenShop();
    ASSERT_NE(window, nullptr);
    window->MoveToType(TypeShop::Daily);
    window->MoveToType(TypeShop::Crystals);
    const ScrollView* scroll = Scenes().FindComponents<ScrollView>().front();
    for (const ScrollView* view : Scenes().FindComponents<ScrollView>()) {
        if (view->GetObject().Name() == "blocks") {
            scroll = view;
        }
    }
    EXPECT_GE(scroll->Offset(), 0);
    EXPECT_LE(scroll->Offset(), std::max(0.0f, scroll->MaxOffset()));
}

// The scripted step ends as it asks; the shop opens a moment later, its own task.
TEST_F(ShopWindowsTest, TheScriptedMoveOpensTheShopAMomentAfterItsStepHasEnded) {
    auto& processor = SceneObject::Create("scripts").AddComponent<YieldInstructionProcessor>();
    auto step = std::make_shared<MoveShop>();
    Inject(step);
    const Task<> run = processor.Run(step);
    PlaySeconds(0.2);
    EXPECT_EQ(Service<IWindowManager>().TryGetWindow<ShopWindow>(), nullptr);
    PlaySeconds(0.2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(Service<IWindowManager>().IsOpen<ShopWindow>());
}

// A widget that an offer's end hid comes back when the offer starts again.
TEST_F(ShopWindowsTest, AnOfferStartedAgainShowsItsWidgetAgain) {
    Instantiate(GameContent().Template("test/offer_strip"));
    Play(2);
    const OfferConfig& queue = Offer("offer_building_queue");
    Offers().ActivateOfer(queue);
    Play(1);
    Handle<OfferWidget> widget;
    for (OfferWidget* candidate : Scenes().FindComponents<OfferWidget>()) {
        if (candidate->Offer() == &queue) {
            widget = candidate;
        }
    }
    ASSERT_TRUE(widget);
    Offers().TryBuyOffer(queue, {}, "OfferWindow", "", false);
    Play(1);
    EXPECT_FALSE(widget->GetObject().IsActiveSelf());
    Offers().ActivateOfer(queue);
    Play(1);
    EXPECT_TRUE(widget->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
