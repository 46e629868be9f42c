/*
 * Checks the quests that follow businesses: raises, levels and values of a named parameter, the
 * business's own level, hired workers and collected passive income. Open writes a saved level
 * first and then creates the business from its template, so a shop enters the scene with a past.
 * Quests are started before or after that, to show that they pick up businesses already present as
 * well as ones that come later. Progress is then driven through the abilities themselves, and the
 * quest's shown count, progress and met state are compared with worked values.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "engine/content/content.h"
#include "quests/kinds/business_quests.h"
#include "quests/kinds/income_quests.h"
#include "quests/kinds/parameter_quests.h"
#include "quests/kinds/worker_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Two shops whose parameters are both named takings, in other letter cases, worth 10 and 5 more a level; and a
// stall with passive income.
const char* const KindsConfigs = R"({ "$assets": {
    "test_takings": { "$type": "ParameterTypeConfig", "Id": "TestTakings" },
    "test_spot": { "$type": "InteractableConfig" },
    "test_north": { "$type": "BusinessConfig", "Id": "TestNorth", "LocalizeName": "Home", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {}, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_takings", "Name": "Takings", "Borders": [0, 3, 6, 9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 5 } } ] } ] },
    "test_south": { "$type": "BusinessConfig", "Id": "TestSouth", "LocalizeName": "Home", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {}, {} ] },
        { "$type": "BusinessParameterConfig", "Parameters": [
            { "Type": "test_takings", "Name": "TAKINGS", "Borders": [0, 3, 6, 9],
              "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 10, "delta": 5 } } ] } ] },
    "test_stall": { "$type": "BusinessConfig", "Id": "TestStall", "LocalizeName": "Home", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] }, { "$type": "BusinessPassiveIncomeConfig" } ] } } })";

// The name is pasted into the JSON as it is, so it must be a bare config name such as test_north.
// Each shop made from this has parameters, upgrades and workers, which the stall's own template
// lacks in part.
std::string KindsShopTemplate(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": "configs/test_kinds/)" + config + R"(" }, "children": [
        { "name": "parameters", "ParameterContainerAbility": {} },
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "configs/test_kinds/test_spot" } } ] })";
}

class BusinessQuestKindsTest : public GameTest, protected StartedQuests {
protected:
    BusinessQuestKindsTest()
        : GameTest(
              {{"configs/test_kinds.jsonc", KindsConfigs},
               {"templates/test/north.jsonc", KindsShopTemplate("test_north")},
               {"templates/test/south.jsonc", KindsShopTemplate("test_south")},
               {"templates/test/stall.jsonc", R"({ "Business": { "BusinessConfig": "configs/test_kinds/test_stall" },
                        "children": [ { "name": "upgrade", "BusinessUpgradeAbility": {} },
                                      { "name": "passive", "BusinessPassiveIncomeAbility": {} } ] })"}}),
          StartedQuests("TestKinds") {}

    // The name must be written with its capital: "North" gives the save key of TestNorth, matching
    // the config's Id, and in lower case the template test/north. Level 0 stands for a shop that
    // isn't built yet.
    Business& Open(const std::string& name, int level) {
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = level;
        // Saved before the business is created, so that it finds this level when it starts; set
        // afterwards, the record would come too late for the first frame.
        Service<IProgressManager>().Set("Location/Businesses/Test" + name + "/Upgrade", record);
        Business& business = Instantiate(*GameContent().Template("test/" + ToLower(name)).GetComponent<Business>());
        Play(1);
        return business;
    }
    static std::string ToLower(std::string text) {
        for (char& c : text) {
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values other than EOF, which a plain char can hold.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    }
    // Meant for the north and south shops, which have exactly one parameter each. The stall has no
    // parameter container, so there is nothing to take here.
    static Parameter& Takings(Business& business) {
        return *business.GetAbility<ParameterContainerAbility>()->Parameters().front();
    }
};

TEST_F(BusinessQuestKindsTest, TheParameterKindsFollowTheNamedParameterOfEveryBusinessThatHasIt) {
    Business& north = Open("North", 1);
    auto fewTimes = std::make_shared<UpgradeParameterFewTimesConfig>();
    // Written in lower case on purpose of the match: the shops call it Takings and TAKINGS, and
    // raises of both are counted below.
    fewTimes->ParameterName = "takings";
    fewTimes->Target = 3;
    auto toLevel = std::make_shared<UpgradeParameterToLevelConfig>();
    toLevel->ParameterName = "Takings";
    toLevel->Target = 4;
    auto toValue = std::make_shared<UpgradeParameterToValueConfig>();
    toValue->ParameterName = "Takings";
    // A parameter is worth 10 at level 0 and 5 more for each level, so 35 is first reached with
    // one shop at level 2 (20) and the other at level 1 (15).
    toValue->Target = 35;
    const auto raises = Start(fewTimes, "T_Raises");
    const auto level = Start(toLevel, "T_Level");
    const auto value = Start(toValue, "T_Value");
    // Parameter levels start at 0 but are shown from 1, so a target of 4 is met at SetLevel(3).
    EXPECT_EQ(level->Current(), "1") << "the shown level of the one built shop";
    EXPECT_EQ(value->Current(), "10");

    // A second shop that turns up later, not built yet.
    Business& south = Open("South", 0);
    EXPECT_EQ(level->Current(), "1") << "a shop on level 0 adds no level";
    EXPECT_EQ(value->Current(), "20") << "but its value";

    Takings(north).SetLevel(1);
    Takings(south).SetLevel(1);
    EXPECT_EQ(raises->Current(), "2") << "a raise of either counts";
    // This is the north shop's level 1 as shown. The south shop is still unbuilt and adds nothing,
    // although its raise counted and its value of 15 is in the 30.
    EXPECT_EQ(level->Current(), "2");
    EXPECT_EQ(value->Current(), "30");
    EXPECT_FLOAT_EQ(level->Progress(), 0.5f);

    // The third raise takes the values to 20 + 15 = 35, which meets two quests at once, while the
    // shown level is 3 of 4.
    Takings(north).SetLevel(2);
    EXPECT_TRUE(raises->IsConditionsMet());
    EXPECT_TRUE(value->IsConditionsMet());
    EXPECT_FALSE(level->IsConditionsMet());
    Takings(north).SetLevel(3);
    EXPECT_TRUE(level->IsConditionsMet());
    EXPECT_EQ(raises->Current(), "3") << "a met quest counts no more";
    EXPECT_NE(raises->GetLocalizedTitle().find("takings"), std::string::npos) << "the name as the quest writes it";
}

// A business that turns up after the quest started is looked at at once: it may come already at the goal.
TEST_F(BusinessQuestKindsTest, ABusinessThatTurnsUpAtItsGoalMeetsTheQuestAtOnce) {
    auto config = std::make_shared<UpgradeBusinessConfig>();
    config->BusinessConfig = GameContent().Find<BusinessConfig>("test_north");
    // The same level that the shop is opened with below, so no upgrade takes place while the quest
    // runs and only the shop's arrival can meet it.
    config->TargetLevel = 2;
    const auto upgrade = Start(config, "T_Upgrade");
    EXPECT_FALSE(upgrade->IsConditionsMet());
    Open("North", 2);
    EXPECT_TRUE(upgrade->IsConditionsMet());
}

TEST_F(BusinessQuestKindsTest, HiredWorkersCountAtTheirMostAndFromWhenTheBusinessTurnsUp) {
    auto config = std::make_shared<HireWorkersConfig>();
    config->BusinessConfig = GameContent().Find<BusinessConfig>("test_north");
    config->TargetCount = 4;
    // Started with no business in the scene, which has to read as zero and not fail.
    const auto hire = Start(config, "T_Hire");
    EXPECT_EQ(hire->Current(), "0");

    auto work = std::make_shared<BusinessWorkersAssignAbility::PersistentData>();
    work->WorkersCount = 3;
    // The workers' record is saved apart from the level that Open writes, and it too must be in
    // place before the shop is created.
    Service<IProgressManager>().Set("Location/Businesses/TestNorth/Work", work);
    Business& north = Open("North", 1);
    EXPECT_EQ(hire->Current(), "3") << "counted as the business comes";
    // The quest keeps the highest count it has seen, so progress stays at 3 of 4, or 0.75, after a
    // worker leaves.
    north.GetAbility<BusinessWorkersAssignAbility>()->ReduceWorkersCount();
    EXPECT_EQ(hire->Current(), "3") << "taking one away never lowers it";
    EXPECT_FLOAT_EQ(hire->Progress(), 0.75f);
    EXPECT_FALSE(hire->IsConditionsMet());
}

TEST_F(BusinessQuestKindsTest, EachCollectionOfPassiveIncomeCountsOnce) {
    Business& stall = Open("Stall", 1);
    auto config = std::make_shared<CollectPassiveIncomeFewTimesConfig>();
    config->TargetCount = 2;
    const auto collect = Start(config, "T_Collect");
    auto& passive = *stall.GetAbility<BusinessPassiveIncomeAbility>();
    PlaySeconds(2);
    // The quest can be browsed just while there is still time to wait for the income; the test
    // compares the two and doesn't depend on how long that wait is.
    EXPECT_EQ(collect->CanBrowse(), passive.TimeToIncome() > 0);
    // The quest counts this action and not the money, so raising it twice in a row makes two
    // collections, whether or not income was ready.
    passive.ClaimAction.Invoke();
    EXPECT_EQ(collect->Current(), "1");
    passive.ClaimAction.Invoke();
    EXPECT_TRUE(collect->IsConditionsMet());
}

}  // namespace
}  // namespace cr
