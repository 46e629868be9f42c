/*
 * Plays businesses through their life: hidden, open, under construction, built, and raised level
 * by level. The fixture puts two configs and a shared template into the game's content, Build
 * makes a business from them, and the tests move time with PlaySeconds or with the host's clock.
 * Progress lives in a save record under the business's key, so several tests write that record or
 * call Restart and then build the business anew to see what was kept. References from before a
 * Restart are not used after it.
 */
#include "app/clock/i_time_manager.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/business_extensions.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Two businesses: a corner shop that is open from the start, with one parameter that gates its level-ups, and an
// annex that is shown once the corner shop stands.
const char* const Configs = R"({ "$assets": {
    "test_amount": { "$type": "ParameterTypeConfig", "Id": "TestAmount" },
    "test_corner": { "$type": "BusinessConfig", "Id": "TestCorner", "OnlineConfigId": "TestCorner", "Name": "Corner",
        "LocalizeName": "Corner", "Postfix": "II", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [
            { "Price": { "List": [ { "Type": "cash", "Value": 100 } ] }, "Time": 30 },
            { "Price": { "List": [ { "Type": "cash", "Value": 200 } ] }, "Time": 60 },
            { "Price": { "List": [ { "Type": "cash", "Value": 400 } ] }, "Time": 60 },
            {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_amount", "Borders": [0, 3, 6, 9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 5 },
              "ParameterConfigPrices": [ { "PriceResource": "cash",
                  "PriceProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 10 } } ] } ] } ] },
    "test_annex": { "$type": "BusinessConfig", "Id": "TestAnnex", "OnlineConfigId": "TestAnnex", "Name": "Annex",
        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [
            { "Time": 5, "Conditions": [ { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_corner",
                                           "TargetLevel": 1 } ] },
            {} ] } ] } } })";

// A business with its three looks; the finished building gains a sign on level 2.
std::string BusinessTemplate(const std::string& config) {
    // The config key is spliced into the JSON as it stands, so it must be a plain asset key
    // without quotes. A text such as "plot:BusinessRepresentation" names a child and the component
    // on it, so renaming a child means changing the references too. Each state lists the abilities
    // that go with it: upgrade belongs to the active state and construction to the construction
    // state, while looks is in all three.
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "plot", "BusinessRepresentation": {} },
        { "name": "scaffold", "BusinessRepresentation": {} },
        { "name": "building", "BusinessRepresentation": { "Levels": [
            { "ObjectsToActivate": [ "lot" ] },
            { "ObjectsToActivate": [ "walls" ], "ObjectsToDeactivate": [ "lot" ] },
            { "ObjectsToActivate": [ "sign" ] } ] },
          "children": [ { "name": "lot" }, { "name": "walls", "active": false }, { "name": "sign", "active": false } ] },
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "construction", "BusinessConstructionAbility": {} },
        { "name": "looks", "BusinessRepresentationAbility": { "hiddenRepresentation": "plot:BusinessRepresentation",
            "constructionRepresentation": "scaffold:BusinessRepresentation",
            "activeRepresentation": "building:BusinessRepresentation" } },
        { "name": "states", "BusinessHiddenState": { "abilities": [ "looks" ] },
          "BusinessConstructionState": { "abilities": [ "looks", "construction" ] },
          "BusinessActiveState": { "abilities": [ "looks", "upgrade" ] },
          "BusinessStateMachine": {} } ] })";
}

class BusinessTest : public GameTest {
protected:
    BusinessTest()
        : GameTest({{"configs/test_business.jsonc", Configs},
                    {"templates/test/corner.jsonc", BusinessTemplate("test_corner")},
                    {"templates/test/annex.jsonc", BusinessTemplate("test_annex")},
                    {"texts/english/test_business.jsonc", R"({ "Areas_Business/Corner": "Corner Shop" })"}}) {}

    // Makes the business without playing a step, so a test can look at what the making alone has
    // done. Tests that need the state machine's decision play a short time first.
    static Business& Build(std::string_view name) {
        return Instantiate(*GameContent().Template(std::string("test/") + std::string(name)).GetComponent<Business>());
    }
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("cash"); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    // The path may be the bare name of a nested child, as with the lot under the building. An
    // object counts as shown only while its parents are active too, and one that is not found
    // counts as not shown.
    static bool Shows(const Business& business, std::string_view path) {
        const SceneObject* object = business.GetObject().Find(path);
        return object && object->IsActiveInHierarchy();
    }
    // Gives the config's own entry, not a copy, because tests compare its address with what the
    // upgrade ability returns. It suits the corner shop alone: the annex has no parameter part,
    // and GetPart throws for it.
    static const ParameterConfig& Amount(const Business& business) {
        return *business.BusinessConfig->GetPart<BusinessParameterConfig>().Parameters[0];
    }
};

TEST_F(BusinessTest, AnOpenBusinessIsBuiltOverItsConstructionTimeAndStaysBuiltAfterARestart) {
    Business& corner = Build("corner");
    auto& upgrade = *corner.GetAbility<BusinessUpgradeAbility>();
    EXPECT_EQ(corner.GetSaveKey(), "Location/Businesses/TestCorner");
    // The state machine needs a moment of play to choose its first state.
    PlaySeconds(0.2);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(corner));
    EXPECT_TRUE(Shows(corner, "lot"));

    Wallet().SetCurrency(Cash(), 150, true);
    ASSERT_TRUE(upgrade.TryUpgradeBusiness());
    EXPECT_FALSE(upgrade.TryUpgradeBusiness()) << "a second purchase during the construction";
    // The price of 100 is taken once, as the construction starts: 150 - 100 = 50.
    EXPECT_EQ(Wallet().GetCurrency(Cash()), 50);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessConstructionState>(corner));
    EXPECT_TRUE(Shows(corner, "scaffold"));
    EXPECT_FALSE(Shows(corner, "building"));

    // The first level takes 30 seconds. After 29.5 the level is still 0, and 0.7 more makes 30.2,
    // just past the end. The margins leave room for the length of a frame.
    PlaySeconds(29.5);
    EXPECT_EQ(upgrade.Level(), 0);
    PlaySeconds(0.7);
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_TRUE(BusinessExtensions::IsConstructed(corner));
    EXPECT_TRUE(Shows(corner, "walls"));
    EXPECT_FALSE(Shows(corner, "lot"));
    // The sign belongs to the look of level 2, so level 1 must not show it yet.
    EXPECT_FALSE(Shows(corner, "sign"));

    Restart();
    Business& again = Build("corner");
    // No time is played after Build, so the level comes from the save and not from a construction
    // that runs again.
    EXPECT_EQ(BusinessExtensions::GetLevel(again), 1);
    EXPECT_FALSE(again.GetAbility<BusinessUpgradeAbility>()->IsInUpgrade());
}

TEST_F(BusinessTest, AConstructionThatEndsWhileTheGameIsClosedFinishesAsTheBusinessIsMade) {
    Business& corner = Build("corner");
    PlaySeconds(0.2);
    Wallet().SetCurrency(Cash(), 100, true);
    ASSERT_TRUE(corner.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(10);
    // Time passes for the host with no play in between, as when the game is closed. With the 10
    // seconds played this makes 110, well past the 30 that the level takes.
    _host.Advance(Duration::FromSeconds(100));
    Restart();
    Business& again = Build("corner");
    // Nothing is played after Build, so the finish must happen while the business is made and
    // cannot wait for the state machine.
    EXPECT_EQ(again.GetAbility<BusinessUpgradeAbility>()->Level(), 1) << "before the first state decision";
}

TEST_F(BusinessTest, AConstructionThatAClockRunningAheadMadeEndYearsAwayTakesItsOwnTimeFromNow) {
    IProgressManager& progress = Service<IProgressManager>();
    const std::string key = "Location/Businesses/TestCorner/Upgrade";
    // The record has the start and the end at the same moment, 3652 days ahead. Their difference
    // is 0, so the 30 seconds expected below can only come from the config's time for the first
    // level.
    const DateTime now = Service<ITimeManager>().CurrentDateTime();
    *progress.Get<BusinessUpgradeAbility::PersistentData>(key) = {
        .IsConstructing = true, .UpgradeEndTime = now.AddDays(3652), .UpgradeStartTime = now.AddDays(3652)};
    // The record was changed in place through the pointer that Get returns. Save has to come
    // before Restart, or the next session would not find the change.
    progress.Save(key);
    Restart();
    Business& corner = Build("corner");
    // Reads both times afresh on each call, so it gives what is left at that moment.
    const auto left = [&] {
        return (corner.GetAbility<BusinessUpgradeAbility>()->UpgradeEndTime() -
                Service<ITimeManager>().CurrentDateTime())
            .TotalSeconds();
    };
    EXPECT_NEAR(left(), 30, 0.1);
    PlaySeconds(30.5);
    EXPECT_EQ(BusinessExtensions::GetLevel(corner), 1);
}

// A device that starts three years behind the time that the saves were made in, with no time server to put it
// right: a build that had been finished stands at once, and one under way takes no more than its own time.
struct ClockBehind {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    double played;  // of the thirty seconds that the first level takes
    double left;    // what the restarted build has still to run
};

// BusinessTest is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class BusinessClockBehindTest : public BusinessTest, public testing::WithParamInterface<ClockBehind> {};

TEST_P(BusinessClockBehindTest, LeavesNoBuildYearsFromItsEnd) {
    Business& corner = Build("corner");
    PlaySeconds(0.2);
    Wallet().SetCurrency(Cash(), 100, true);
    ASSERT_TRUE(corner.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(GetParam().played);
    // The clock goes back 1105 days, about three years, before the reboot and the restart, so the
    // new session starts in the past of its own saves.
    _host.WallClock -= Duration::FromDays(1105);
    _host.Reboot();
    Restart();
    Business& again = Build("corner");
    const auto& upgrade = *again.GetAbility<BusinessUpgradeAbility>();
    const double left = (upgrade.UpgradeEndTime() - Service<ITimeManager>().CurrentDateTime()).TotalSeconds();
    // The finished case played 31 of 30 seconds, so nothing is left. The other played 10, and its
    // end now lies years ahead; it gets the full 30 again, not the 20 that were left.
    EXPECT_NEAR(left, GetParam().left, 0.1);
    PlaySeconds(0.2);
    // A finished build is active at once and one under way must not be. The comparison with 0 is
    // exact because the value is the literal from the case table.
    EXPECT_EQ(BusinessExtensions::CurrentStateIs<BusinessActiveState>(again), GetParam().left == 0);
    PlaySeconds(GetParam().left + 0.5);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(again));
    EXPECT_EQ(upgrade.Level(), 1);
}

// The last argument names each case by its own name instead of a number, so a failure reads as
// LeavesNoBuildYearsFromItsEnd/UnderWay.
INSTANTIATE_TEST_SUITE_P(Builds, BusinessClockBehindTest,
                         testing::Values(ClockBehind{"Finished", 31, 0}, ClockBehind{"UnderWay", 10, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusinessTest, ParametersHoldTheNextLevelBackUntilTheyReachTheirBorder) {
    Business& corner = Build("corner");
    auto& upgrade = *corner.GetAbility<BusinessUpgradeAbility>();
    const ParameterConfig& amount = Amount(corner);
    Parameter& parameter = *corner.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestAmount");
    PlaySeconds(0.2);
    // Borders are picked by the business's level: 0, 3, 6, 9 for levels 0 to 3. On level 0 the
    // parameter is already at its border, so it cannot rise and does not hold back the first
    // build.
    EXPECT_FALSE(upgrade.AssertParameterUpgradeAbility(amount)) << "border 0 on level 0";
    Wallet().SetCurrency(Cash(), 1000, true);
    upgrade.TryUpgradeBusiness();
    PlaySeconds(30.2);
    ASSERT_EQ(upgrade.Level(), 1);

    // 900 cash is left and the next level costs 200, so the refusal comes from the parameter,
    // which is on 0 with a border of 3.
    EXPECT_FALSE(upgrade.AssertBusinessUpgradeAbility());
    EXPECT_EQ(upgrade.TryGetFirstUpgradableParameter(), &amount);
    // Prices follow 10 + 10 * level, which gives 10, 20 and 30, and progress is the share of the
    // way from border 0 to border 3. Only the first pair spells out its type; the other two take
    // it from there.
    for (const auto& [price, progress] : {std::pair{10.0, 1 / 3.0f}, {20.0, 2 / 3.0f}, {30.0, 1.0f}}) {
        const double before = Wallet().GetCurrency(Cash());
        ASSERT_TRUE(upgrade.TryUpgradeParameter(amount));
        EXPECT_EQ(before - Wallet().GetCurrency(Cash()), price);
        EXPECT_FLOAT_EQ(upgrade.GetParameterProgress(amount), progress);
    }
    // Level 3 is worth 10 + 3 * 5 = 25.
    EXPECT_EQ(parameter.Value(), 25);
    EXPECT_FALSE(upgrade.TryUpgradeParameter(amount)) << "at the border";
    EXPECT_TRUE(upgrade.IsParameterUpgradedToMax(amount));
    EXPECT_EQ(upgrade.TryGetFirstUpgradableParameter(), nullptr);
    EXPECT_TRUE(upgrade.AssertBusinessUpgradeAbility());

    Restart();
    Business& again = Build("corner");
    EXPECT_EQ(again.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestAmount")->Level(), 3);
}

TEST_F(BusinessTest, ASavedLevelOutsideTheConfigIsBroughtBackWithinIt) {
    struct Case {
        int Level, Amount;
        bool IsConstructing;
        int KeptLevel, KeptAmount;
    };
    // The config has four level entries, so levels run from 0 to 3 and 99 becomes 3. The amount is
    // held to the border of the level that is kept, 9 for level 3, and negative numbers become 0.
    // In the last case 4 is under the border of 6 for level 2, so both values stay.
    for (const Case& check : {Case{99, 1'000'000, true, 3, 9}, Case{-5, -2, false, 0, 0}, Case{2, 4, false, 2, 4}}) {
        IProgressManager& progress = Service<IProgressManager>();
        const std::string key = "Location/Businesses/TestCorner/Upgrade";
        *progress.Get<BusinessUpgradeAbility::PersistentData>(key) = {
            .Level = check.Level,
            .IsConstructing = check.IsConstructing,
            .ParameterLevels = {{"TestAmount", check.Amount}}};
        progress.Save(key);
        Restart();
        Business& corner = Build("corner");
        EXPECT_EQ(BusinessExtensions::GetLevel(corner), check.KeptLevel) << check.Level;
        EXPECT_EQ(corner.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestAmount")->Level(),
                  check.KeptAmount)
            << check.Amount;
        // The first check sees the level as loaded. This one lets the state machine act on the
        // saved construction flag, which must not raise the level past 3.
        PlaySeconds(0.2);
        EXPECT_EQ(BusinessExtensions::GetLevel(corner), check.KeptLevel) << "a build of a level past the last";
        // The next round writes a record under the same save key, so this business goes first,
        // with a step of play for its destruction.
        Destroy(&corner.GetObject());
        Play(1);
    }
}

TEST_F(BusinessTest, LevelsStopAtTheLastEntryAndTheOneLevelOperationsNeedABuiltBusiness) {
    Business& corner = Build("corner");
    auto& upgrade = *corner.GetAbility<BusinessUpgradeAbility>();
    PlaySeconds(0.2);
    // On level 0 the business is not built yet, so this call changes nothing.
    upgrade.UpgradeOneLevel();
    EXPECT_EQ(upgrade.Level(), 0);
    Wallet().SetCurrency(Cash(), 100, true);
    upgrade.TryUpgradeBusiness();
    PlaySeconds(30.2);
    int raised = 0;
    upgrade.OnLevelChanged.AddListener(&corner, [&] { ++raised; });
    // The wallet is down to 0 after the first build, so the cheat does not pay. It asks for level
    // 10 and stops at 3, and listeners hear each level on the way: 1 to 2 and 2 to 3 make two
    // calls.
    upgrade.CheatUpgradeBusinessToLevel(10);
    EXPECT_EQ(upgrade.Level(), 3);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(upgrade.IsBusinessUpgradedToMax());
    EXPECT_FALSE(upgrade.AssertBusinessUpgradeAbility());
    // The looks have no entry for level 3, so the sign from level 2 stays.
    EXPECT_TRUE(Shows(corner, "sign"));
}

TEST_F(BusinessTest, ABusinessStaysHiddenUntilTheBusinessThatItNeedsIsBuilt) {
    Business& annex = Build("annex");
    int calls = 0;
    CompositeDisposable group;
    // The conditions are made and listened to before any corner shop exists, so they have to
    // notice it when it appears. Until then the condition is not valid.
    BusinessLevelCondition cornerBuilt;
    cornerBuilt.BusinessConfig = &GameContent().Get<BusinessConfig>("test_corner");
    cornerBuilt.TargetComparisonResult = ComparisonResult::Greater;
    cornerBuilt.AddChangeValidCallback([&] { ++calls; }, group);
    CanUpgradeBusinessCondition cornerAffordable;
    cornerAffordable.BusinessConfig = cornerBuilt.BusinessConfig;
    int upgradeCalls = 0;
    cornerAffordable.AddChangeValidCallback([&] { ++upgradeCalls; }, group);
    // Holds only while the corner shop is being built from level 0; once level 1 is reached it
    // must turn false.
    BusinessInConstructionCondition cornerBuilding(cornerBuilt.BusinessConfig, 0);
    PlaySeconds(0.2);
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessHiddenState>(annex));
    EXPECT_FALSE(cornerBuilt.IsValid());

    Business& corner = Build("corner");
    PlaySeconds(0.2);
    EXPECT_EQ(calls, 1) << "called as the business turns up";
    Wallet().SetCurrency(Cash(), 0, true);
    EXPECT_FALSE(cornerAffordable.IsValid()) << "no cash";
    Wallet().SetCurrency(Cash(), 100, true);
    EXPECT_TRUE(cornerAffordable.IsValid());
    // The changes of cash may already have called the listener, so the test keeps the count so far
    // and asks only that the start of construction adds to it.
    const int heard = upgradeCalls;
    corner.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness();
    EXPECT_GT(upgradeCalls, heard) << "the start of the construction";
    PlaySeconds(0.2);
    EXPECT_TRUE(cornerBuilding.IsValid());
    // With the 0.2 seconds before, this passes the 30 that the build takes. The second call is the
    // level change; the start of the construction made none on this condition.
    PlaySeconds(30);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(cornerBuilt.IsValid());
    EXPECT_FALSE(cornerBuilding.IsValid());
    EXPECT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(annex));
    // The annex is in the scene as well, so the lookup has to go by the config.
    EXPECT_EQ(BusinessExtensions::TryGetBusiness(Service<IUnitManager>(), corner.BusinessConfig), &corner);
}

TEST_F(BusinessTest, APartIsFoundByItsExactClassAndTheNameCarriesItsPostfix) {
    const auto& corner = GameContent().Get<BusinessConfig>("test_corner");
    EXPECT_NE(corner.TryGetPart<BusinessUpgradeConfig>(), nullptr);
    // A lookup by the general part class finds nothing, so callers must name the concrete class.
    // TryGetPart answers with null where GetPart throws, as the annex shows with its missing
    // parameter part.
    EXPECT_EQ(corner.TryGetPart<BusinessConfigPart>(), nullptr);
    EXPECT_THROW(GameContent().Get<BusinessConfig>("test_annex").GetPart<BusinessParameterConfig>(), Error);
    // The name comes from the English text under Areas_Business/Corner and is joined to the
    // postfix by a space. With true, the postfix alone is wrapped in a colour tag.
    EXPECT_EQ(corner.GetLocalizedName(false), "Corner Shop II");
    EXPECT_EQ(corner.GetLocalizedName(true), "Corner Shop <color=#FFBF1C>II</color>");
}

}  // namespace
}  // namespace cr
