/*
 * Runs HUD pieces inside a whole game: a currency counter fed by the wallet, and a settings button
 * ruled by an active and a notification condition. The fixture adds its own currencies, templates
 * and condition types, then starts the window and UI managers. Tests place a template, play a
 * frame so that it starts, and change the wallet or a rule. They read the outcome from labels,
 * badges and the window manager.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "quests/conditions/condition_processor.h"
#include "quests/conditions/i_condition_manager.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "ui/windows/settings/settings_window.h"

namespace cr {

// Two rules that a test switches: whether the test's buttons are open, and whether something waits behind them.
class OpenProcessor : public ConditionProcessor {
    REFLECTED(OpenProcessor, ConditionProcessor)

public:
    using Base::SetValid;
};
DESCRIBE(OpenProcessor) {}
class OpenCondition : public ConditionInstance<OpenProcessor> {
    REFLECTED(OpenCondition, ConditionInstance<OpenProcessor>)
};
DESCRIBE(OpenCondition) {}

// A type of its own, since processors are looked up by type: with one shared type both rules would
// switch together.
class NewsProcessor : public ConditionProcessor {
    REFLECTED(NewsProcessor, ConditionProcessor)

public:
    using Base::SetValid;
};
DESCRIBE(NewsProcessor) {}
class NewsCondition : public ConditionInstance<NewsProcessor> {
    REFLECTED(NewsCondition, ConditionInstance<NewsProcessor>)
};
DESCRIBE(NewsCondition) {}

namespace {

class HudTest : public GameTest {
protected:
    // In the gear template both conditions are parameters that default to null, which stands for a
    // button without rules. The ruled gear is the same template with the two test conditions
    // filled in.
    HudTest()
        : GameTest({{"configs/test_coins.jsonc", R"({ "$assets": {
                        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin",
                                       "Config": [ { "$type": "MainIcon", "Value": "coin" } ] },
                        "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem" } } })"},
                    {"templates/test/counter.jsonc", R"({ "CurrencyView": { "Config": "test_coin" },
                        "children": [ { "name": "icon", "Image": {} }, { "name": "countLable", "Label": {} } ] })"},
                    {"templates/test/gear.jsonc", R"({ "params": { "active": null, "notification": null },
                        "Image": {}, "Button": {},
                        "SettingsBottomButton": { "ActiveCondition": "$active", "NotificationCondition": "$notification" },
                        "children": [ { "name": "notification" } ] })"},
                    {"templates/test/ruled_gear.jsonc", R"({ "use": "test/gear",
                        "active": "OpenCondition", "notification": "NewsCondition" })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
    }

    static SceneObject& Place(std::string_view name) {
        return Instantiate(GameContent().Template("test/" + std::string(name)));
    }
    static const CurrencyConfig* Currency(std::string_view name) {
        return &GameContent().Get<CurrencyConfig>(std::string(name));
    }
    // Calls the click handler directly, without a raycast, so it is the button's own logic that
    // has to refuse a press while it is inactive.
    static void Press(SceneObject& button) { button.GetComponent<Button>()->OnPointerClick({}); }
    // Fetches the processor by its static type, which is what makes the downcast valid. The cast
    // is needed because SetValid is public on the test processors, not through the type that the
    // manager returns.
    template <class Processor>
    static void Switch(bool isValid) {
        auto& processor = Service<IConditionManager>().GetProcessor(Processor::StaticType());
        static_cast<Processor&>(processor).SetValid(isValid);
    }
    static bool IsSettingsOpen() { return Service<IWindowManager>().TryGetWindow<SettingsWindow>() != nullptr; }
};

TEST_F(HudTest, ACounterShowsItsCurrencyInTheShortFormAndNoOther) {
    IWalletManager& wallet = Service<IWalletManager>();
    wallet.SetCurrency(Currency("test_coin"), 123456, true);
    SceneObject& counter = Place("counter");
    Play(1);
    auto& label = *counter.Find("countLable")->GetComponent<Label>();
    EXPECT_EQ(label.Text(), "123K");
    EXPECT_EQ(counter.Find("icon")->GetComponent<Image>()->GetSprite(), &GameContent().Get<Sprite>("coin"));

    wallet.IncreaseCurrency(Currency("test_coin"), 900, false, true);
    // 123456 + 900 = 124356, which shortens to 124K. The label follows within the call, with no
    // frame played in between.
    EXPECT_EQ(label.Text(), "124K");
    // A marker text: any refresh of the counter would overwrite it, so its survival shows that a
    // change of another currency is ignored.
    label.SetText("kept");
    wallet.IncreaseCurrency(Currency("test_gem"), 5, false, true);
    EXPECT_EQ(label.Text(), "kept");
}

TEST_F(HudTest, AButtonWithoutRulesCanAlwaysBePressedAndNeverWearsItsBadge) {
    SceneObject& gear = Place("gear");
    Play(1);
    EXPECT_FALSE(gear.Find("notification")->IsActiveSelf());
    Press(gear);
    // Gives the window time to open. The inactive button is given the same 60 frames, so a window
    // that is merely late cannot pass for a refused press.
    Play(60);
    EXPECT_TRUE(IsSettingsOpen());
}

TEST_F(HudTest, AnInactiveButtonTakesNoPressesAndHidesItsBadgeWhateverItsNotificationSays) {
    SceneObject& gear = Place("ruled_gear");
    Play(1);
    // The news rule holds from here on while the button is still closed, so the badge depends on
    // both rules.
    Switch<NewsProcessor>(true);
    EXPECT_FALSE(gear.Find("notification")->IsActiveSelf());
    Press(gear);
    Play(60);
    EXPECT_FALSE(IsSettingsOpen());

    Switch<OpenProcessor>(true);
    // The notification was valid all along, so opening the button is enough to bring the badge
    // out, without a new news event.
    EXPECT_TRUE(gear.Find("notification")->IsActiveSelf());
    Press(gear);
    Play(60);
    EXPECT_TRUE(IsSettingsOpen());
}

}  // namespace
}  // namespace cr
