/*
 * Runs the tutorial steps that wait on a business or switch its taps, against small businesses
 * made for the test. Steps and businesses come from content added by the fixture, and SetUp spawns
 * the processor that runs them and fills the wallet. The tests start a step, change the business
 * or the cash, let time pass and check whether the step's task has ended. A task also counts as
 * finished when it gave up or was stopped, so the tests check it as still running before the event
 * that should end it.
 */
#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/tap_handle_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A corner shop that costs little to raise, with one parameter, and the waits that a tutorial puts on it.
const char* const BusinessStepConfigs = R"({ "$assets": {
    "test_amount": { "$type": "ParameterTypeConfig", "Id": "TestAmount" },
    "test_other": { "$type": "ParameterTypeConfig", "Id": "TestOther" },
    "test_corner": { "$type": "BusinessConfig", "Id": "TestCorner", "OnlineConfigId": "TestCorner", "Name": "Corner",
        "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [
            { "Price": { "List": [ { "Type": "cash", "Value": 10 } ] }, "Time": 1 },
            { "Price": { "List": [ { "Type": "cash", "Value": 10 } ] }, "Time": 1 },
            { "Price": { "List": [ { "Type": "cash", "Value": 10 } ] }, "Time": 1 },
            {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_amount", "Borders": [0, 3, 6, 9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 5 },
              "ParameterConfigPrices": [ { "PriceResource": "cash",
                  "PriceProgression": { "$type": "ArithmeticProgression", "baseValue": 1, "delta": 0 } } ] } ] } ] },
    "level_one": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "WaitBusinessLevelUp", "businessConfig": "test_corner", "level": 1 } },
    "level_zero": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "WaitBusinessLevelUp", "businessConfig": "test_corner", "level": 0 } },
    "amount_two": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "WaitBusinessParameterLevelUp", "businessConfig": "test_corner",
                         "parameterConfig": "test_amount", "level": 2 } },
    "test_kiosk": { "$type": "BusinessConfig", "Id": "TestKiosk", "OnlineConfigId": "TestKiosk", "Name": "Kiosk",
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] } ] },
    "corner_deaf": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "DeactivateBusinessTapHandleAbility", "businessConfigs": ["test_corner"] } },
    "all_deaf": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "DeactivateBusinessTapHandleAbility" } },
    "all_hear": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "ActivateBusinessTapHandleAbility" } },
    "affordable": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "WaitBusinessUpgradeAvailability", "businessConfig": "test_corner" } },
    "other_two": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "WaitBusinessParameterLevelUp", "businessConfig": "test_corner",
                         "parameterConfig": "test_other", "level": 2 } } } })";

// The state machine moves between hidden, construction and active, and each state lists the
// abilities that belong to it; upgrade is listed by the active one. The tests let a little time
// pass after Build before they buy anything.
const char* const CornerTemplate = R"({ "Business": { "BusinessConfig": "test_corner" }, "children": [
    { "name": "parameters", "ParameterContainerAbility": {} },
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "construction", "BusinessConstructionAbility": {} },
    { "name": "states", "BusinessHiddenState": { "abilities": [] },
      "BusinessConstructionState": { "abilities": [ "construction" ] },
      "BusinessActiveState": { "abilities": [ "upgrade" ] },
      "BusinessStateMachine": {} } ] })";

// A building that answers taps, of either business.
const char* const TappedTemplate = R"({ "params": { "config": null }, "Business": { "BusinessConfig": "$config" },
  "children": [
    { "name": "tap", "business::TapHandleAbility": { "collider": ".:BoxCollider" }, "BoxCollider": { "Size": [4, 4, 4] } } ] })";

class BusinessInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    // The two tapped templates are one template with a different config passed in, so the corner
    // and the kiosk differ only in which business they are.
    BusinessInstructionsTest()
        : GameTest({{"configs/test_business_steps.jsonc", BusinessStepConfigs},
                    {"templates/test/corner.jsonc", CornerTemplate},
                    {"templates/test/tapped.jsonc", TappedTemplate},
                    {"templates/test/tapped_corner.jsonc", R"({ "use": "test/tapped", "config": "test_corner" })"},
                    {"templates/test/tapped_kiosk.jsonc", R"({ "use": "test/tapped", "config": "test_kiosk" })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        // Enough for all that the tests buy: a level costs 10 and a step of the parameter 1.
        Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1000, true);
    }

    static Business& Build() { return Instantiate(*GameContent().Template("test/corner").GetComponent<Business>()); }
    // Returns void because ASSERT_TRUE needs it. A failed purchase leaves only this helper, and
    // the calling test goes on.
    void Raise(Business& corner) {
        ASSERT_TRUE(corner.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
        // A level takes 1 second to build, so after 1.5 the new level is in force.
        PlaySeconds(1.5);
    }
};

// The step starts with no business in the world and must keep looking instead of failing. The shop
// then arrives at level 0, which is still short of 1, and one raise ends the wait.
TEST_F(BusinessInstructionsTest, AWaitFindsABusinessThatComesLaterAndEndsAtItsLevel) {
    const Task<> level = RunScript("level_one");
    PlaySeconds(0.5);
    EXPECT_TRUE(level.IsRunning()) << "no business yet";
    Business& corner = Build();
    PlaySeconds(0.5);
    EXPECT_TRUE(level.IsRunning());
    Raise(corner);
    EXPECT_TRUE(level.IsFinished());
}

TEST_F(BusinessInstructionsTest, ABusinessAlreadyPastTheLevelEndsTheWaitAtOnce) {
    Business& corner = Build();
    PlaySeconds(0.2);
    Raise(corner);
    // Makes sure that the shop really is past the awaited level 0. A wait that looked for an equal
    // level, or only for the next change, would hang here.
    ASSERT_EQ(corner.GetAbility<BusinessUpgradeAbility>()->Level(), 1);
    const Task<> level = RunScript("level_zero");
    PlaySeconds(0.2);
    EXPECT_TRUE(level.IsFinished()) << "a resumed step must not wait for a level already passed";
}

// Two waits run side by side on one shop. The one for level 2 of the parameter must last through
// level 1, while the one for a parameter that the shop lacks must end by itself and not hold up
// the script.
TEST_F(BusinessInstructionsTest, AParameterWaitEndsAtItsLevelAndAMissingParameterEndsTheStep) {
    Business& corner = Build();
    PlaySeconds(0.2);
    Raise(corner);
    const Task<> amount = RunScript("amount_two");
    const Task<> other = RunScript("other_two");
    PlaySeconds(0.2);
    EXPECT_TRUE(other.IsFinished()) << "logged, and given up";
    // The message names the parameter by its asset name and the business by its Name field, not by
    // their Ids.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cant find parameter test_other in business Corner"});
    EXPECT_TRUE(amount.IsRunning());
    auto& upgrade = *corner.GetAbility<BusinessUpgradeAbility>();
    const auto& parameter = *corner.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters[0];
    ASSERT_TRUE(upgrade.TryUpgradeParameter(parameter));
    PlaySeconds(0.2);
    // Here the parameter is looked up by its Id, "TestAmount", not by the asset name
    // "test_amount". Level 1 is short of the awaited 2.
    ASSERT_EQ(corner.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestAmount")->Level(), 1);
    EXPECT_TRUE(amount.IsRunning());
    ASSERT_TRUE(upgrade.TryUpgradeParameter(parameter));
    PlaySeconds(0.2);
    EXPECT_TRUE(amount.IsFinished());
}

// A lesson makes the buildings it does not point at deaf to taps, and every one of them when it names none.
TEST_F(BusinessInstructionsTest, TapsAreSwitchedForTheNamedBusinessesOrForEveryOne) {
    Business& corner = Instantiate(*GameContent().Template("test/tapped_corner").GetComponent<Business>());
    Business& kiosk = Instantiate(*GameContent().Template("test/tapped_kiosk").GetComponent<Business>());
    Play(1);
    // Free to answer once a state of the business holds it on.
    const auto hears = [](const Business& business) {
        // Asks whether the ability may answer at all, so no tap has to be sent at a collider.
        return business.GetAbility<business::TapHandleAbility>()->IsAvailable();
    };
    // Both must hear at the start, or the checks for deafness below would pass without the steps
    // doing anything.
    ASSERT_TRUE(hears(corner) && hears(kiosk));
    // No time is played before the checks: the step does its work within RunScript.
    RunScript("corner_deaf");
    EXPECT_FALSE(hears(corner));
    EXPECT_TRUE(hears(kiosk));
    // With no businesses named, the step reaches the kiosk too. The corner has now been switched
    // off twice.
    RunScript("all_deaf");
    EXPECT_FALSE(hears(kiosk));
    const Task<> hear = RunScript("all_hear");
    // One switching on is enough for the corner although it was switched off two times, so the
    // offs do not add up.
    EXPECT_TRUE(hears(corner) && hears(kiosk));
    // The taps are back at once, but the task is checked as finished only after two more steps of
    // the game.
    Play(2);
    EXPECT_TRUE(hear.IsFinished());
}

// The next level costs 10. With 5 the wait goes on, and with exactly 10 it ends, so having just
// the price is enough. Nothing is bought.
TEST_F(BusinessInstructionsTest, TheAffordableWaitEndsOnceTheNextLevelCanBeBought) {
    Build();
    Play(1);
    // Replaces the 1000 from SetUp, with which the level could be bought from the start.
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 5, true);
    const Task<> wait = RunScript("affordable");
    Play(3);
    EXPECT_TRUE(wait.IsRunning());
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 10, true);
    Play(2);
    EXPECT_TRUE(wait.IsFinished());
}

// Both runs use the same step config, so nothing of the stopped run may stay behind and end or
// block the second.
TEST_F(BusinessInstructionsTest, AStoppedWaitCanRunAgain) {
    const Task<> stopped = RunScript("level_one");
    PlaySeconds(0.2);
    _processor->Stop();
    PlaySeconds(0.2);
    // Finished here means stopped: there is no business yet whose level could have ended the wait.
    EXPECT_TRUE(stopped.IsFinished());
    Business& corner = Build();
    PlaySeconds(0.2);
    const Task<> again = RunScript("level_one");
    PlaySeconds(0.2);
    // The shop is at level 0 and the step must wait afresh. The raise to level 1 then ends it in
    // the ordinary way.
    EXPECT_TRUE(again.IsRunning());
    Raise(corner);
    EXPECT_TRUE(again.IsFinished());
}

}  // namespace
}  // namespace cr
