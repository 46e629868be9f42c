/*
 * Supplies a small set of businesses, their texts and their scene templates as in-memory files,
 * and the helpers that tests use to build them and work their windows. The files are handed to the
 * game at construction, SetUp() then brings up the UI root and the windows, and after that a test
 * makes businesses by template name. Built() and Open() play game time themselves, so anything
 * already running moves on while they work. The wallet is shared by the whole game, and Built()
 * overwrites its cash.
 */
#pragma once

#include <string>

#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// A bar and a shop in one group, an annex and a yard that need them, and a house, with the game's windows and UI
// root. The bar has two parameters: its takings, raised from level 1 on, and its service, only from level 2 on. Its
// second step needs the shop at level 1 and can be skipped for gems; its third takes two hours and has no skip price.
// The house holds 4 people on level 1 and 2 more a level; its bonus parameter gives 5 per cent on level 0 and
// 20 more a level.
class BusinessPanelTest : public GameTest {
protected:
    // Files() is called before the fixture's own members exist, so it has to be static and can't
    // depend on them.
    BusinessPanelTest() : GameTest(Files()) {}

    static std::map<std::string, std::string> Files() {
        // In each Levels list, entry i is the step from level i to i + 1, and the closing empty
        // entry stands for the top level, which has no further step. The bar's 200 cash and 90
        // seconds therefore belong to the step from 1 to 2. Borders are read by the current level:
        // takings with [0, 2, 4, 6] may be raised to 2 on level 1 and to 4 on level 2. Ids such as
        // cash, gems, beer or hospital are not defined here and come from the game's own content.
        // Changing a number here changes expected values in several tests.
        const char* configs = R"({ "$assets": {
    "test_takings": { "$type": "ParameterTypeConfig", "Id": "TestTakings" },
    "test_service": { "$type": "ParameterTypeConfig", "Id": "TestService" },
    "test_bonus": { "$type": "ParameterTypeConfig", "Id": "TestBonus" },
    "test_group": { "$type": "BusinessGroupConfig", "OrderedList": [ "test_bar", "test_shop", "test_annex" ] },
    "test_bar": { "$type": "BusinessConfig", "Id": "TestBar", "OnlineConfigId": "TestBar", "Name": "Bar",
        "LocalizeName": "TestBar", "Group": "test_group",
        "Configs": [ { "$type": "MainIcon", "Value": "beer" }, { "$type": "BusinessSmallIcon", "Value": "beer" } ],
        "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [
            { "Price": { "List": [ { "Type": "cash", "Value": 100 } ] }, "Time": 30 },
            { "Price": { "List": [ { "Type": "cash", "Value": 200 } ] }, "Time": 90,
              "SkipFromCurrencyPrice": { "Type": "gems", "Value": 11.2 },
              "Conditions": [ { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_shop", "TargetLevel": 1 } ] },
            { "Price": { "List": [ { "Type": "cash", "Value": 400 } ] }, "Time": 7200 },
            {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_takings", "LocalizeNameKey": "TestTakings", "Description": "TestTakingsText", "Icon": "cash",
              "Borders": [0, 2, 4, 6],
              "ParameterConfigPrices": [ { "PriceResource": "cash",
                  "PriceProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 10 } } ] },
            { "Type": "test_service", "LocalizeNameKey": "TestService", "Description": "TestServiceText", "Icon": "clock",
              "Borders": [0, 0, 2, 4],
              "ParameterConfigPrices": [ { "PriceResource": "cash" }, { "PriceResource": "cash",
                  "PriceProgression": { "$type": "ArithmeticProgression", "baseValue": 50, "delta": 50 } } ] } ] } ] },
    "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "OnlineConfigId": "TestShop", "Name": "Shop",
        "LocalizeName": "TestShop", "Group": "test_group",
        "Configs": [ { "$type": "MainIcon", "Value": "shop" }, { "$type": "BusinessSmallIcon", "Value": "shop" } ],
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 5 }, { "Time": 5 }, { "Time": 5 }, {} ] } ] },
    "test_annex": { "$type": "BusinessConfig", "Id": "TestAnnex", "OnlineConfigId": "TestAnnex", "Name": "Annex",
        "LocalizeName": "TestAnnex", "Group": "test_group",
        "Configs": [ { "$type": "MainIcon", "Value": "icons/home" } ],
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 5, "Conditions": [
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_bar", "TargetLevel": 1 },
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_shop", "TargetLevel": 3 } ] }, {} ] } ] },
    "test_yard": { "$type": "BusinessConfig", "Id": "TestYard", "OnlineConfigId": "TestYard", "Name": "Yard",
        "LocalizeName": "TestYard", "LocalizeFunction": "TestYardDoes",
        "Configs": [ { "$type": "MainIcon", "Value": "crate" } ],
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 5, "Conditions": [
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_bar", "TargetLevel": 1 },
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_shop", "TargetLevel": 1 },
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_annex", "TargetLevel": 1 },
            { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_bar", "TargetLevel": 2 } ] }, {} ] } ] },
    "test_house": { "$type": "BusinessConfig", "Id": "TestHouse", "OnlineConfigId": "TestHouse", "Name": "House",
        "LocalizeName": "TestHouse", "Configs": [ { "$type": "MainIcon", "Value": "icons/home" } ],
        "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 5 }, { "Time": 5 }, {} ] },
        { "$type": "BusinessGangLimitConfig",
          "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 4, "delta": 2 } },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_bonus", "LocalizeNameKey": "TestBonus", "Description": "TestBonusText", "Icon": "cash",
              "Borders": [0, 2, 4],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 0.05, "delta": 0.2 },
              "ParameterConfigPrices": [ { "PriceResource": "cash",
                  "PriceProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 0 } } ] } ] } ] },
    "test_clinic": { "$type": "BusinessConfig", "Id": "TestClinic", "OnlineConfigId": "TestClinic", "Name": "Clinic",
        "LocalizeName": "TestClinic", "Type": "hospital", "Configs": [ { "$type": "MainIcon", "Value": "icons/heart" } ],
        "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 5 }, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "time", "Borders": [0, 0],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 20, "delta": -2 } } ] } ] } } })";
        // The shown names differ from the Name fields for the bar, the shop, the house and the
        // clinic: the bar is "Bar" in its config and "Brass Rail" on screen. A window that printed
        // the raw name would therefore fail. The keys join a section with the LocalizeName or
        // LocalizeFunction of the config.
        const char* texts = R"({ "Areas_Business/TestBar": "Brass Rail", "Areas_Business/TestShop": "Corner Shop",
    "Areas_Business/TestAnnex": "Annex", "Areas_Business/TestYard": "Yard", "Areas_Business/TestYardDoes": "stores crates",
    "Parameters/TestTakings": "Takings", "Parameters/TestTakingsText": "What a round brings in",
    "Parameters/TestService": "Service", "Parameters/TestServiceText": "How fast a round comes",
    "Areas_Business/TestHouse": "Safe House", "Areas_Business/TestClinic": "Back Door", "Parameters/TestBonus": "Bonus", "Parameters/TestBonusText": "For all" })";
        // Maps paths to contents. The file name under templates/test is what Make() and Built()
        // take. "clinic" and "staffed" share one config and differ in their abilities: the second
        // also assigns workers to its work places.
        return {{"configs/test_panel.jsonc", configs},
                {"texts/english/test_panel.jsonc", texts},
                {"templates/test/bar.jsonc", Template("test_bar")},
                {"templates/test/shop.jsonc", Template("test_shop")},
                {"templates/test/annex.jsonc", Template("test_annex")},
                {"templates/test/yard.jsonc", Template("test_yard")},
                {"templates/test/clinic.jsonc", Template("test_clinic", R"(,
        { "name": "places", "ContainInteractablesAbility": {} })")},
                {"templates/test/staffed.jsonc", Template("test_clinic", R"(,
        { "name": "places", "ContainInteractablesAbility": {} },
        { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "work_place" } })")},
                {"templates/test/house.jsonc", Template("test_house", R"(,
        { "name": "bonus", "BusinessIncomeFactorAbility": { "AmountParameterType": "test_bonus" } },
        { "name": "limit", "BusinessCharLimitAbility": {} })")}};
    }

    // A business that shows itself with an overlay and opens its windows through its focus, with more abilities.
    static std::string Template(const std::string& config, const std::string& more = "") {
        // Joins the text around the config id and adds `more` behind the last child, so `more` has
        // to begin with a comma and hold complete child objects. One "look" child serves as the
        // hidden, the construction and the active representation. The states name the abilities
        // that belong to them by child name: "construction" goes with the construction state and
        // "upgrade" with the active one, so renaming a child means changing these lists too.
        return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "look", "BusinessRepresentation": {} },
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "construction", "BusinessConstructionAbility": {} },
        { "name": "looks", "BusinessRepresentationAbility": { "hiddenRepresentation": "look:BusinessRepresentation",
            "constructionRepresentation": "look:BusinessRepresentation",
            "activeRepresentation": "look:BusinessRepresentation" } },
        { "name": "focus", "BusinessFocusAbility": {} },
        { "name": "overlay", "BusinessFloatingViewAbility": { "Layer": "world_overlays", "View": "@ui/overlays/business" } },
        { "name": "states", "BusinessHiddenState": { "abilities": [ "looks" ] },
          "BusinessConstructionState": { "abilities": [ "looks", "construction" ] },
          "BusinessActiveState": { "abilities": [ "looks", "upgrade" ] },
          "BusinessStateMachine": {} } )" +
               more + "] }";
    }

    void SetUp() override {
        // The base goes first, then the UI root, then the window manager. A derived fixture that
        // overrides SetUp() has to call this one before its own work, or it would have no windows
        // to open.
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
    }

    // Makes a copy of the template in the scene without raising it, so the business starts as an
    // empty plot. Tests then play a moment before they use it, as Built() does below.
    static Business& Make(std::string_view name) {
        return Instantiate(*GameContent().Template("test/" + std::string(name)).GetComponent<Business>());
    }
    // Made, and built up to the level.
    Business& Built(std::string_view name, int level) {
        Business& business = Make(name);
        PlaySeconds(0.2);
        auto& upgrade = *business.GetAbility<BusinessUpgradeAbility>();
        // Covers the dearest first step, the bar's 100. The other businesses ask no money for
        // theirs. Conditions are not bypassed, so the annex and the yard can be built only after
        // the businesses they need.
        Wallet().SetCurrency(Cash(), 100, true);
        EXPECT_TRUE(upgrade.TryUpgradeBusiness());
        // The longest first step is the bar's 30 seconds, and the rest of the time lets it finish.
        PlaySeconds(30.5);
        // The first level is built in the ordinary way, so the business passes through its states.
        // The further levels are granted without price, time or conditions, which is how the bar
        // gets to level 2 without a shop.
        upgrade.CheatUpgradeBusinessToLevel(level);
        // Leaves no cash behind, whatever was there before, so callers set the money they need
        // after this call. In all, 31.3 seconds of game time pass here.
        Wallet().SetCurrency(Cash(), 0, true);
        PlaySeconds(0.6);
        EXPECT_EQ(upgrade.Level(), level);
        return business;
    }

    // Works for windows whose Payload can be made from a business pointer. The window is looked up
    // after 0.6 seconds, when its opening is over, and not at the moment of the request.
    template <class TWindow>
    TWindow& Open(Business& business) {
        Service<IWindowManager>().Open<TWindow>(typename TWindow::Payload{&business});
        PlaySeconds(0.6);
        auto* window = Service<IWindowManager>().TryGetWindow<TWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Points at the content's own config, which serves as the key for the wallet.
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("cash"); }
    static const CurrencyConfig* Gems() { return &GameContent().Get<CurrencyConfig>("gems"); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static SceneObject& Find(const Component& window, std::string_view path) {
        SceneObject* found = window.GetObject().Find(path);
        // Names the path in the failure, which a null pointer further on would not.
        Require(found != nullptr, "No " + std::string(path));
        return *found;
    }
    static std::string TextOf(const Component& window, std::string_view path) {
        return Find(window, path).GetComponent<Label>()->Text();
    }
    // Fires the click directly, without asking whether the button is shown or interactable. Tests
    // use this to press twice, or to press a button that is not usable, and then expect the window
    // to refuse.
    static void Press(const Component& window, std::string_view path) {
        Find(window, path).GetComponent<Button>()->Clicked.Invoke();
    }
};

}  // namespace cr
