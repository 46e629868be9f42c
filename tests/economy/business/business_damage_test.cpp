/*
 * Plays through what a hit on a business costs the player: an amount is picked from the config's
 * drop list, taken from the wallet and shown as a floating overlay, while a storage battle puts an
 * attack sign over its target. DropResources(true) picks and pays in one go; DropResources(false)
 * shows the loss and leaves the payment to DropResourceFinish. Some tests call the ability
 * directly, and one lets a rival's blows set it off. The overlays come from view abilities on the
 * business, which the tests read to see what is on show.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/damage/drop_resource_on_damage_ability.h"
#include "economy/business/damage/drop_resource_on_damage_view_ability.h"
#include "economy/location/location_unit.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "windows/business/overlays/business_attack_canvas.h"
#include "windows/business/overlays/drop_resource_floating_canvas.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/battles/business_attack_view_ability.h"
#include "world/battles/storage_battle_ability.h"

namespace cr {
namespace {

// A stall that drops 10 or 1000 cash to a hit, and a shed that lists no drops; both show the game's own overlays.
const char* const DamageContent = R"({ "$assets": {
    "test_stall": { "$type": "BusinessConfig", "Id": "TestStall", "Parts": [
        { "$type": "BusinessDropResourcesConfig", "DropCurrencyList": [
            { "Type": "cash", "Value": 10 }, { "Type": "cash", "Value": 1000 } ] } ] },
    "test_shed": { "$type": "BusinessConfig", "Id": "TestShed", "Parts": [] } } })";

// Gives each business both view abilities, placed over a child point five units up. The config's
// name is the only thing that varies.
std::string DamagedBusiness(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "drops", "DropResourceOnDamageAbility": {} },
        { "name": "dropView", "DropResourceOnDamageViewAbility": { "layer": "world_overlays",
            "viewPrefab": "@ui/overlays/drop_resource", "viewTarget": "point" } },
        { "name": "attackView", "BusinessAttackViewAbility": { "layer": "world_overlays",
            "viewPrefab": "@ui/overlays/business_attack", "viewTarget": "point" } },
        { "name": "point", "position": [0, 5, 0] } ] })";
}

// The battle isn't played out; its ability is there for the events that the test raises by hand.
const char* const StorageLocation = R"({ "LocationUnit": { "Config": "configs/locations/old_quarter" }, "children": [
    { "name": "waves", "StorageBattleAbility": { "battleConfig": "old_quarter_battle", "healthStatConfig": "health",
        "powerStatConfig": "damage", "businessAttackTargetAbility": "@battles/attack_target",
        "possibleRewardPoints": ["reward"] } },
    { "name": "reward" } ] })";

// A rival a step from the stall, who smashes at whatever business is marked as under attack.
const char* const Smasher = R"({ "Character": {}, "position": [3, 0, 0], "children": [
    { "name": "stats", "StatsContainerAbility": {}, "children": [
        { "repeat": [["health", 50], ["damage", 10], ["attack_rate", 0.5], ["attack_range", 30], ["crit_chance", 0],
                     ["crit_multiplier", 1], ["move_speed", 2]],
          "StatElement": { "Config": "$item.0", "Stat": { "BaseValue": "$item.1" } } } ] },
    { "name": "health", "HealthAbility": { "HealthConfig": "health" } },
    { "name": "selection", "SelectionAbility": {} },
    { "name": "attack", "AttackAbility": { "DamageConfig": "damage", "AttackRateConfig": "attack_rate",
        "AttackRangeConfig": "attack_range", "CritChanceConfig": "crit_chance", "CritMultiplierConfig": "crit_multiplier",
        "MoveSpeedConfig": "move_speed", "PreAttackDelay": 0.3, "PostAttackDelay": 0.7, "attack360degree": true } },
    { "name": "brain", "BehaviourGroupAbility": {}, "children": [
        { "name": "smash", "AttackBusinessBehaviour": { "stopDistance": 6 }, "TargetBusinessActivator": {} } ] } ] })";

class BusinessDamageTest : public GameTest {
protected:
    BusinessDamageTest()
        : GameTest({{"configs/test_damage.jsonc", DamageContent},
                    {"templates/test/stall.jsonc", DamagedBusiness("test_stall")},
                    {"templates/test/shed.jsonc", DamagedBusiness("test_shed")},
                    {"templates/test/storage_location.jsonc", StorageLocation},
                    {"templates/test/smasher.jsonc", Smasher}}) {}

    void SetUp() override {
        GameTest::SetUp();
        // The overlays live on a UI layer and stand over a world point, so the UI manager and a
        // camera come up before any business.
        Service<IUIManager>().OnActivate();
        Instantiate(GameContent().Template("city/camera"));
        Play(1);
    }
    // Plays no frame itself, so a test can build several businesses before the first one runs;
    // callers follow it with Play(1).
    static Business& Build(const std::string& name) {
        Business& business = Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        return business;
    }
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("cash"); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    // The list keeps overlays that have faded, so its size counts the overlays made and not those
    // in view.
    static std::vector<Handle<DropResourceFloatingCanvas>> Views(const Business& business) {
        return business.GetAbility<DropResourceOnDamageViewAbility>()->Views();
    }
};

TEST_F(BusinessDamageTest, AHitTakesAnAmountThatTheWalletCanPayAndShowsIt) {
    Business& stall = Build("stall");
    Play(1);
    auto& drops = *stall.GetAbility<DropResourceOnDamageAbility>();
    // 50 covers the 10 but not the 1000, so the pick has one candidate and the result is certain:
    // 50 - 10 = 40.
    Wallet().SetCurrency(Cash(), 50, true);
    drops.DropResources(true);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 40) << "the 1000 is out of reach";
    ASSERT_EQ(Views(stall).size(), 1u);
    EXPECT_EQ(Views(stall)[0]->GetObject().Find("content/amount")->GetComponent<Label>()->Text(), "-10");

    Wallet().SetCurrency(Cash(), 5, true);
    // Lets the first overlay finish, so that the one at index 0 could be in view below only if the
    // unpaid drop had shown it.
    Play(120);
    drops.DropResources(true);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 5);
    EXPECT_FALSE(Views(stall)[0]->IsView()) << "nothing to pay, nothing shown";
}

TEST_F(BusinessDamageTest, EveryBlowOfARivalOnTheBusinessCostsADrop) {
    Business& stall = Build("stall");
    Play(1);
    // This ability marks the stall as under attack, which is what the rival's behaviour looks for.
    stall.AddAbility(*GameContent().Template("battles/attack_target").GetComponent<BusinessAttackTargetAbility>());
    int drops = 0;
    stall.GetAbility<DropResourceOnDamageAbility>()->OnDropResource.AddListener(&stall, [&] { ++drops; });
    // One short of 1000, so the big drop can't be paid however the pick falls, and the total taken
    // follows from the count: 3 drops leave 999 - 30 = 969.
    Wallet().SetCurrency(Cash(), 999, true);
    Instantiate(GameContent().Template("test/smasher"));
    PlaySeconds(3);
    EXPECT_GT(drops, 0);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 999 - 10 * drops) << "taken at once, and never the 1000";

    stall.RemoveAbility<BusinessAttackTargetAbility>();
    Play(1);
    // Counted a frame after the removal, so a blow that lands while the mark goes isn't held
    // against it.
    const int before = drops;
    PlaySeconds(3);
    EXPECT_EQ(drops, before) << "a business no longer marked costs nothing";
}

TEST_F(BusinessDamageTest, AKeptDropShowsAtOnceButIsTakenOnlyAtTheFinish) {
    Business& stall = Build("stall");
    Play(1);
    auto& drops = *stall.GetAbility<DropResourceOnDamageAbility>();
    Wallet().SetCurrency(Cash(), 25, true);
    drops.DropResources(false);
    drops.DropResources(false);
    // The wallet still holds 25 though two losses of 10 are on show; the two finishes then bring
    // it to 25 - 20 = 5.
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 25);
    EXPECT_EQ(Views(stall).size(), 2u) << "a hit while the first loss still shows takes a second overlay";
    drops.DropResourceFinish();
    drops.DropResourceFinish();
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 5);
}

TEST_F(BusinessDamageTest, AnOverlayThatHasGoneIsReusedFromItsStart) {
    Business& stall = Build("stall");
    Play(1);
    auto& drops = *stall.GetAbility<DropResourceOnDamageAbility>();
    Wallet().SetCurrency(Cash(), 100, true);
    drops.DropResources(true);
    // Half a second in, the first overlay is still up, so the next hit adds a second one. After
    // 1.5 seconds more the first has gone, and the third hit takes it again: the list stays at
    // two.
    PlaySeconds(0.5);
    drops.DropResources(true);
    PlaySeconds(1.5);
    const Handle<DropResourceFloatingCanvas> first = Views(stall)[0];
    EXPECT_FALSE(first->IsView());
    drops.DropResources(true);
    EXPECT_EQ(Views(stall).size(), 2u);
    EXPECT_TRUE(first->IsView());
    // No frame has run since the hit, so a restarted fade must still stand at 0.
    EXPECT_FLOAT_EQ(first->GetObject().Find("content")->GetComponent<CanvasGroup>()->Alpha(), 0)
        << "it fades in again rather than staying as its last show left it";
}

TEST_F(BusinessDamageTest, ABusinessWithoutDropsSaysSoOnceAndNeverDrops) {
    Business& shed = Build("shed");
    Play(1);
    // The missing config is reported as the shed comes up, before any hit.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find BusinessDropResourcesConfig on business TestShed"));
    Wallet().SetCurrency(Cash(), 50, true);
    shed.GetAbility<DropResourceOnDamageAbility>()->DropResources(true);
    EXPECT_DOUBLE_EQ(Wallet().GetCurrency(Cash()), 50);
    EXPECT_TRUE(Views(shed).empty());
}

TEST_F(BusinessDamageTest, TheAttackSignStandsOverTheStorageWavesTargetOnly) {
    // Businesses come up before the location that holds the waves.
    Business& stall = Build("stall");
    Business& other = Build("stall");
    // The stalls run a frame with no location present, so the sign has to find the battle later
    // on.
    Play(1);
    auto& location = Instantiate(*GameContent().Template("test/storage_location").GetComponent<LocationUnit>());
    Play(1);
    auto& battle = *location.GetAbility<StorageBattleAbility>();
    const auto* view = stall.GetAbility<BusinessAttackViewAbility>();
    // Both stalls share a config and so an Id; the sign must tell them apart by the object that
    // the event carries.
    battle.BattleStartedAction.Invoke(&other);
    // The overlay isn't made until its own business is attacked. After that it is switched off at
    // the battle's end and not destroyed.
    EXPECT_EQ(view->ViewInstance(), nullptr);
    battle.BattleStartedAction.Invoke(&stall);
    ASSERT_NE(view->ViewInstance(), nullptr);
    EXPECT_TRUE(view->ViewInstance()->GetObject().IsActiveSelf());
    battle.BattleEndedAction.Invoke();
    EXPECT_FALSE(view->ViewInstance()->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
