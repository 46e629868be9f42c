#include "app/ads/i_ad_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/shop/shop_test.h"
#include "scripting/instructions/shop_instructions.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/toggleable_widget.h"
#include "windows/offers/offer_widget.h"
#include "windows/offers/offer_window.h"
#include "windows/shop/shop_item_view.h"
#include "windows/shop/shop_window.h"
#include "world/camera/camera_unit.h"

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

// A shop longer than the screen: a dozen deals of the day under a heading of their own, a gem pack and a box of
// coins that is dear in gems and comes on a plate.
class ShopScrollTest : public ShopTest {
protected:
    ShopScrollTest() : ShopTest({{"configs/shop/old_quarter.jsonc", Content()}}) {}

    static std::string Content() {
        std::string assets;
        std::string daily;
        for (int i = 0; i < 12; ++i) {
            assets += Format(R"("deal_{0}": { "$type": "ShopItemConfig", "Guid": "Deal{0}",
              "Parts": [ { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_coin", "Value": 1 } } ],
              "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 1 } } ] },)",
                             i);
            daily += Format(R"({0}"deal_{1}")", i == 0 ? "" : ", ", i);
        }
        return R"({ "$assets": {)" + assets + R"(
            "test_pack": { "$type": "ShopItemConfig", "Guid": "TestPack", "Parts": [],
              "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 50 } } ] },
            "test_box": { "$type": "ShopItemConfig", "Guid": "TestBox",
              "Parts": [ { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_gem", "Value": 1000 } },
                         { "$type": "RewardBackIcon", "Value": "card" } ],
              "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 3 } } ] },
            "test_vito": { "$type": "ShopItemConfig", "Guid": "TestVito",
              "Parts": [ { "$type": "InApp", "Value": "promo_newcomer" }, { "$type": "MaxCount", "Value": 1 },
                         { "$type": "Name", "Value": "Shop/PromoNewcomer" }, { "$type": "PackIcon", "Value": "cash_stack" } ],
              "ShopRewards": [ { "Reward": { "$type": "InventoryItemReward", "ItemType": "token_gambler", "Value": 10 } },
                               { "Reward": { "$type": "CurrencyAmount", "Type": "test_gem", "Value": 40 } } ] },
            "old_quarter_shop": { "$type": "ShopConfigs", "Condition": { "$type": "All" }, "Configs": [
              { "TypeShop": "Promotions", "Configs": [ "test_vito" ] },
              { "TypeShop": "Daily", "Configs": [ )" +
               daily + R"( ], "Parts": [ { "$type": "Name", "Value": "Shop/Promotions" } ] },
              { "TypeShop": "Crystals", "Configs": [ "test_pack" ] },
              { "TypeShop": "Hero", "Configs": [ "test_box" ] } ] } } })";
    }

    ShopWindow& OpenShop() {
        (void)Service<IWindowManager>().Open<ShopWindow>();
        PlaySeconds(1.5);
        return *Service<IWindowManager>().TryGetWindow<ShopWindow>();
    }
    static ScrollView& Scroll(ShopWindow& window) {
        return *window.GetObject().Find("blocks")->GetComponent<ScrollView>();
    }
    static RectTransform& Block(ShopWindow& window, std::string_view name) {
        return *window.GetObject().Find("blocks/content/" + std::string(name))->GetComponent<RectTransform>();
    }
};

// A move to a block eases out over 0.6 s, and a block near the end takes the scroll only as far as its limit: the
// content's height less a screen, plus 132.
TEST_F(ShopScrollTest, AMoveToABlockEasesOutToItAndStopsAtTheLimit) {
    ShopWindow& window = OpenShop();
    ScrollView& scroll = Scroll(window);
    scroll.SetOffset(scroll.MaxOffset());
    const float start = scroll.Offset();
    const float daily = scroll.OffsetOf(Block(window, "daily"));
    ASSERT_GT(start - daily, 1000);

    window.MoveToType(TypeShop::Daily);
    Play(1);
    EXPECT_LT(start - scroll.Offset(), 0.3f * (start - daily)) << "it does not jump";
    PlaySeconds(0.3);
    EXPECT_NEAR((start - scroll.Offset()) / (start - daily), 0.87, 0.05) << "out-circ, halfway through";
    PlaySeconds(0.35);
    EXPECT_NEAR(scroll.Offset(), daily, 0.01f);

    window.MoveToType(TypeShop::Hero);
    PlaySeconds(0.7);
    const float limit = scroll.Content().Height() - Canvas::ReferenceHeight + ShopWindow::DeltaScrollRect;
    EXPECT_NEAR(scroll.Offset(), std::min(limit, scroll.MaxOffset()), 0.5f);
    EXPECT_LT(scroll.Offset(), scroll.OffsetOf(Block(window, "heroes")) + 1);

    window.MoveToType(TypeShop::Offer);
    PlaySeconds(0.7);
    EXPECT_NEAR(scroll.Offset(), std::min(limit, scroll.MaxOffset()), 0.5f) << "no block of that kind: it stays";
}

// A block is headed by its config's name, and a box shows how many it gives on its plate, its price dimmed while
// the gems fall short.
TEST_F(ShopScrollTest, ABlockTakesItsConfigsNameAndABoxShowsItsAmountAndWhetherItCanBePaid) {
    ShopWindow& window = OpenShop();
    const SceneObject& heading = *window.GetObject().Find("blocks/content/daily/heading/title");
    EXPECT_EQ(heading.GetComponent<Label>()->PlainText(), "Promotions");
    const SceneObject& box = *Block(window, "heroes").GetObject().Find("items/item(Clone)");
    EXPECT_EQ(box.Find("amount")->GetComponent<Label>()->PlainText(), "x3");
    EXPECT_TRUE(box.Find("art/back")->IsActiveSelf());
    EXPECT_TRUE(box.Find("buy/price/short")->IsActiveSelf());
    Wallet().SetCurrency(&GameContent().Get<CurrencyConfig>("test_gem"), 1000, true);
    Play(1);
    EXPECT_FALSE(box.Find("buy/price/short")->IsActiveSelf());
}

// A promotion that sells a hero's tokens shows that hero and how many of his tokens it gives, not the pack;
// ten of them read as tokens, not as one token.
TEST_F(ShopScrollTest, APromotionOfHeroTokensShowsTheHero) {
    ShopWindow& window = OpenShop();
    const SceneObject& card = *Block(window, "promotions").GetObject().Find("items/item(Clone)");
    EXPECT_EQ(card.Find("head/art/icon")->GetComponent<Image>()->ShownSprite(),
              GameContent().Get<HeroItemConfig>("hero_gambler").Parts.Get<parts::MainIcon>().Value);
    EXPECT_EQ(
        card.Find("head/name")->GetComponent<Label>()->PlainText(),
        "10 " + Translate(GameContent().Get<HeroTokenItemConfig>("token_gambler").Parts.Get<parts::Name>().Value.Term +
                          "/Plural"));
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

// The city stops drawing a moment after an offer covers it and draws again once the offer is gone; an offer closed
// before that moment leaves it drawing.
TEST_F(ShopWindowsTest, AnOfferStopsTheCityDrawingWhileItIsOpen) {
    Instantiate(GameContent().Template("city/camera"));
    Play(1);
    const Camera& camera = *Scenes().FindComponent<CameraUnit>()->Camera;
    const OfferConfig& offer = Offer("test_plain");
    Offers().ShowWindowOffer(offer, "Test", {});
    Play(3);
    ASSERT_TRUE(Service<IWindowManager>().IsOpen<OfferWindow>());
    EXPECT_TRUE(camera.IsEnabled());
    PlaySeconds(0.2);
    EXPECT_FALSE(camera.IsEnabled());
    Service<IWindowManager>().CloseImmediate<OfferWindow>();
    Play(1);
    EXPECT_TRUE(camera.IsEnabled());

    Offers().ShowWindowOffer(offer, "Test", {});
    Play(1);
    Service<IWindowManager>().CloseImmediate<OfferWindow>();
    PlaySeconds(0.5);
    EXPECT_TRUE(camera.IsEnabled());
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

// A timed offer's widget counts down in white.
TEST_F(ShopWindowsTest, ATimedOffersWidgetShowsItsTimeLeftInWhite) {
    Instantiate(GameContent().Template("test/offer_strip"));
    Play(2);
    const OfferConfig& plain = Offer("test_plain");
    Offers().ActivateOfer(plain);
    PlaySeconds(1.1);
    const Label* time = nullptr;
    for (OfferWidget* widget : Scenes().FindComponents<OfferWidget>()) {
        if (widget->Offer() == &plain) {
            time = widget->GetObject().Find("timeBlock/time")->GetComponent<Label>();
        }
    }
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Text(), "<color=white>" + TimeFormatter::ToShortTime(Offers().TimeLeft(plain)) + "</color>");
}

// A box that is free the first time and then every four hours for an ad.
class HeroBoxTest : public ShopTest {
protected:
    HeroBoxTest()
        : ShopTest({{"configs/shop/old_quarter.jsonc", R"({ "$assets": {
            "test_timed": { "$type": "ShopItemConfig", "Guid": "TestTimed",
              "Parts": [ "FirstFree", { "$type": "TimeUpdateHours", "Value": 4 },
                         { "$type": "PriceCurrencyAmount", "Currency": { "Type": "test_gem", "Value": 0 } } ],
              "ShopRewards": [ { "Reward": { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 1 } } ] },
            "old_quarter_shop": { "$type": "ShopConfigs", "Condition": { "$type": "All" }, "Configs": [
              { "TypeShop": "Hero", "Configs": [ "test_timed" ] } ] } } })"}}) {}

    SceneObject& Box() { return Scenes().FindComponents<HeroShopItemView>().front()->GetObject(); }
    bool IsActive(const std::string& widget) {
        return Box().Find("states/" + widget)->GetComponent<ToggleableWidget>()->CurrentState ==
               ToggleableWidgetState::Active;
    }
};

// Free the first time; once taken it becomes free every few hours, counted down after each box, and its ad's mark
// follows whether an ad is ready.
TEST_F(HeroBoxTest, AFreeBoxTurnsIntoOneFreeEveryFewHoursThatCountsDown) {
    (void)Service<IWindowManager>().Open<ShopWindow>();
    PlaySeconds(1.5);
    EXPECT_TRUE(Box().Find("free")->IsActiveSelf());
    EXPECT_FALSE(IsActive("freeTime"));
    EXPECT_TRUE(IsActive("enough"));
    EXPECT_TRUE(IsActive("time"));
    EXPECT_EQ(IsActive("reward"), Service<IAdManager>().IsRewardedReady());

    Shop().TryBuy(TypeShop::Hero, "TestTimed");
    Play(2);
    EXPECT_FALSE(Box().Find("free")->IsActiveSelf());
    EXPECT_TRUE(IsActive("freeTime"));
    EXPECT_TRUE(Box().Find("buy/ad")->IsActiveSelf());
    EXPECT_FALSE(Box().Find("buy/price")->IsActiveSelf());
    EXPECT_TRUE(IsActive("time")) << "the first free-every-hours box is there at once";

    Shop().TryBuy(TypeShop::Hero, "TestTimed");
    Play(2);
    EXPECT_FALSE(IsActive("time"));
    EXPECT_TRUE(Box().Find("wait")->IsActiveSelf());
    EXPECT_THAT(Box().Find("wait/time")->GetComponent<Label>()->PlainText(), testing::StartsWith("3h 59m"));
    Advance(4 * 3600 + 1);
    Play(1);
    EXPECT_TRUE(IsActive("time"));
    EXPECT_FALSE(Box().Find("wait")->IsActiveSelf());
}

}  // namespace
}  // namespace cr
