/*
 * Builds a small world for tests of the investor: configs and templates are passed in as text,
 * SetUp places the location, and Built adds producers one at a time. Tests then steer the investor
 * through the service returned by Investor() and through SetInitialized, and read the outcome with
 * RewardValues and Held. The numbers in the texts are the base of the times and sums that the
 * tests expect, so a change to one of them shifts those expectations as well.
 */
#pragma once

#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/producer_content.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/investor/investor_config.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "quests/conditions/manual_condition.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/rewarded_ads.h"

namespace cr {

// The investor on rules of his own: he may come 10 seconds after the last parameter upgrade, or 30 after his last
// visit, drives 20 metres to his stop at 10 metres a second, waits 5 seconds, and pays twice a business's income,
// three times that for an ad. Two bars make 10 and 30 cash a cycle and a range 5 lead; a location of its own holds his
// path. His ConditionInit is switched by hand and starts off.
class InvestorTest : public WithRewardedAds<GameTest> {
protected:
    // Joins the currencies and parameter types with three producer entries into one JSON object.
    // The commas between the entries are written here, so ProducerConfig has to return an entry
    // without one at its end. The ids given here, such as TestBar, are the ones that Built needs
    // for the save key.
    static std::string Content() {
        return R"({ "$assets": {
        "test_cash": { "$type": "CurrencyConfig", "Config": [ { "$type": "MainIcon", "Value": "cash" } ] },
        "test_lead": { "$type": "CurrencyConfig", "Config": [ { "$type": "MainIcon", "Value": "bullets" } ] },
        "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
        "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
        )" + ProducerConfig("test_bar", "TestBar", "test_cash", 10) +
               ",\n" + ProducerConfig("test_big_bar", "TestBigBar", "test_cash", 30) + ",\n" +
               ProducerConfig("test_range", "TestRange", "test_lead", 5) + " } }";
    }

    // Returns one named entry of the investor config, not the service that the overload without
    // arguments returns. For a bar that makes 10, the multipliers give 10 * 2 = 20 for a plain
    // claim and 20 * 3 = 60 for an ad.
    static std::string Investor(const std::string& name) {
        return R"(")" + name + R"(": { "$type": "InvestorConfig", "CarPrefab": "@test/investor_car",
            "InvestorWindow": "@ui/windows/investor/investor",
            "CurrencyGroups": [ { "Currencies": ["test_cash"] }, { "Currencies": ["test_cash", "test_lead"] } ],
            "LaunchCooldown": 30, "UpgradeDelay": 10, "WaitTime": 5, "MultiplierBase": 2, "MultiplierAd": 3,
            "MaxRewards": 2, "Condition": { "$type": "All" }, "ConditionInit": { "$type": "ManualCondition" } })";
    }

    // The same investor is entered under three names, so the rules do not depend on which of them
    // a location refers to. The car's stat and its MoveAlongPathAbility must name the same
    // move_speed config, or the 10 metres a second would not reach the drive. The points a, b and
    // c lie 20 metres apart, which makes 2 seconds for each leg, and Target sets the stop at b.
    InvestorTest()
        : WithRewardedAds<GameTest>(
              {{"configs/test_investor.jsonc", Content()},
               {"configs/investor/investor.jsonc", "{ \"$assets\": { " + Investor("old_quarter_investor") + ", " +
                                                       Investor("docks_investor") + ", " +
                                                       Investor("downtown_investor") + " } }"},
               {"templates/test/investor_car.jsonc", R"({ "Character": {}, "children": [
                   { "name": "stats", "StatsContainerAbility": {},
                     "StatElement": { "Config": "configs/characters/move_speed", "Stat": { "BaseValue": 10 } } },
                   { "name": "rotate", "RotateAbility": { "RotateSpeed": 50 } },
                   { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "configs/characters/move_speed" } },
                   { "name": "tap", "TapHandleCharacterAbility": {} },
                   { "name": "overlay", "InvestorFloatingViewAbility": { "layer": "world_overlays",
                     "viewTemplate": "@ui/overlays/investor", "target": "overlayPoint" } },
                   { "name": "overlayPoint", "position": [0, 3, 0] } ] })"},
               // Two lanes each way, as the location's ways need; the investor drives past them from a to c.
               {"templates/test/location.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
                   { "name": "p1", "position": [0, 0, 50] }, { "name": "p2", "position": [10, 0, 50] },
                   { "name": "lane1", "position": [0, 0, 60], "CarWayPoint": { "PossiblePathWayPoints": ["lane2"] } },
                   { "name": "lane2", "position": [10, 0, 60], "CarWayPoint": { "PossiblePathWayPoints": ["lane1"] } },
                   { "name": "a", "position": [0, 0, 0] }, { "name": "b", "position": [0, 0, 20] },
                   { "name": "c", "position": [0, 0, 40] },
                   { "name": "navigation", "LocationNavigationAbility": { "PatrolWayPoints": ["p1", "p2"],
                     "LeaveWayPoints": ["p1"], "CarWayPoints": ["lane1", "lane2"],
                     "InvestorPath": { "Waypoints": ["a", "b", "c"], "Target": "b" } } } ] })"},
               {"templates/test/bar.jsonc", ProducerTemplate("test_bar")},
               {"templates/test/big_bar.jsonc", ProducerTemplate("test_big_bar")},
               {"templates/test/range.jsonc", ProducerTemplate("test_range")}}) {}

    // The base comes first because the services and the content used below are taken from the game
    // it sets up. The windows are initialized before the location is placed, and one Play lets the
    // location take effect before a test begins.
    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Instantiate(GameContent().Template("test/location"));
        Play(1);
    }

    // A business of the template, built to level 1 as a restart finds it, and open.
    Business& Built(const std::string& name, const std::string& id) {
        BusinessUpgradeAbility::PersistentData upgrade;
        upgrade.Level = 1;
        // Must be stored before the template is instantiated, so that the business finds level 1
        // when it looks for its record.
        Service<IProgressManager>().Set("Location/Businesses/" + id + "/Upgrade",
                                        std::make_shared<BusinessUpgradeAbility::PersistentData>(upgrade));
        Business& business = Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        // As the state machine of a standing business holds it.
        business.GetAbility<BusinessUpgradeAbility>()->AddActivator(&business);
        Play(1);
        return business;
    }

    static IInvestorManager& Investor() { return Service<IInvestorManager>(); }
    // Goes through the current location, so that the condition switched by hand is the one in the
    // config that this location uses.
    static const InvestorConfig& Config() { return *Service<ILocationManager>().CurrentLocation().InvestorConfig; }
    static void SetInitialized(bool isValid) {
        // The cast to a reference throws std::bad_cast if the config holds another kind of
        // condition, so a changed config text fails here instead of leaving the switch without
        // effect.
        auto& rule = dynamic_cast<ManualCondition&>(*Config().ConditionInit);
        rule.Valid = isValid;
        // Setting Valid alone tells nobody. The call comes after it, so that listeners read the
        // new value, and it is made even when the value stays the same.
        rule.InvokeStateChanged();
    }
    // The wallet is asked by the address of the config, so the currency has to come from the
    // game's content and not from a copy.
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static double Held(std::string_view currency) { return Service<IWalletManager>().GetCurrency(Currency(currency)); }
    // Keeps the order of Rewards(), which tests compare too. The values already include the base
    // multiplier but not the one for an ad: a bar that makes 10 shows up as 20.
    static std::vector<double> RewardValues() {
        std::vector<double> values;
        for (const auto& reward : Investor().Rewards()) {
            values.push_back(reward->Value);
        }
        return values;
    }
};

}  // namespace cr
