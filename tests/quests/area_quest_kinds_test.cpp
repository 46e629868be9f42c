/*
 * Checks the quests and the rule that depend on captured districts, on raids that end and on crew
 * power. The fixture hands the game its own configs, balance sheet and templates, then puts
 * districts into the scene one at a time. No battle is fought: the tests raise the actions that a
 * raid raises at its end, and the district's status ability and the quests react to them. What
 * varies is the order, since a quest may start before its district exists, while it stands, or
 * after it was taken.
 */
#include "economy/location/location_unit.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/world_conditions.h"
#include "quests/kinds/area_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"
#include "support/game_test.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/location_area_battle_ability.h"

namespace cr {
namespace {

// Districts of one and two stages of their own, with a status and a raid but no grounds, and a location that runs
// raids.
const char* const QuestAreas = R"({ "$assets": {
    "quest_areas_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "QuestAreas" },
    "quest_gang": { "$type": "CharactersGroup", "Guid": "QuestGang" },
    "quest_pier": { "$type": "AreaConfig", "Id": 81, "OnlineConfigSheet": "quest_areas_sheet", "OnlineConfigId": "Pier",
        "LocationConfig": "configs/locations/old_quarter", "Name": "Pier", "LocalizeNameKey": "Quay",
        "CharactersGroup": "quest_gang" },
    "quest_yard": { "$type": "AreaConfig", "Id": 82, "OnlineConfigSheet": "quest_areas_sheet", "OnlineConfigId": "Yard",
        "LocationConfig": "configs/locations/old_quarter", "Name": "Yard", "CharactersGroup": "quest_gang" } } })";

// The row without an ID carries on the district above it, so Pier has one stage and Yard has two,
// with enemy power 100 and then 200.
const char* const QuestAreasSheet =
    R"(ID,CanLose,EnemyPercentUpPower,EnemyMaxCountUp,EnemyPowerForLevel,Levels,RewardCurrencyType,RewardCurrencyValue,RewardId,RewardAmount
Pier,TRUE,1,0,100,1,Cash,10
Yard,TRUE,1,0,100,1,Cash,10
,,,,200,2,Cash,20
)";

// The config parameter defaults to the pier; Spawn puts another district in its place on the
// finished object.
const char* const QuestAreaTemplate = R"({ "params": { "config": "quest_pier" }, "Area": { "AreaConfig": "$config" },
  "children": [
    { "name": "status", "AreaStatusAbility": { "loseCharactersGroup": "quest_gang" } },
    { "name": "raid", "AreaRaidAbility": {} } ] })";

const char* const QuestLocation = R"({ "LocationUnit": { "Config": "configs/locations/old_quarter" },
  "children": [ { "name": "areaBattle", "LocationAreaBattleAbility": { "workersGroup": "configs/characters/crew",
                                                                         "damageConfig": "damage" } } ] })";

// The game base is listed first, so it is built before StartedQuests and destroyed after it.
class AreaQuestKindsTest : public GameTest, protected StartedQuests {
protected:
    AreaQuestKindsTest()
        : GameTest({{"configs/quest_areas.jsonc", QuestAreas},
                    {"sheets/QuestAreas.csv", QuestAreasSheet},
                    {"templates/test/quest_area.jsonc", QuestAreaTemplate},
                    {"templates/test/quest_location.jsonc", QuestLocation}}),
          StartedQuests("TestAreaKinds") {}

    // The config is swapped before the frame is played, so the district's first frame already runs
    // with the one asked for. The scene object keeps the area; callers only borrow the reference.
    Area& Spawn(std::string_view config) {
        SceneObject& object = Instantiate(GameContent().Template("test/quest_area"));
        object.GetComponent<Area>()->AreaConfig = &GameContent().Get<AreaConfig>(config);
        Play(1);
        return *object.GetComponent<Area>();
    }
    // Every stage won, as raids end: the status takes each before the quests hear of it.
    static void Capture(Area& area) {
        // One pass wins one stage: the pier leaves the loop after one, the yard after two. A
        // district that is already defeated raises nothing. The loop relies on the status ability
        // hearing the action, so it needs an area whose template has both abilities.
        while (area.GetAbility<AreaStatusAbility>()->CurrentStatus() != AreaStatus::Defeated) {
            area.GetAbility<AreaRaidAbility>()->OnDefeatAreaAction.Invoke();
        }
    }
    static std::shared_ptr<CaptureAreaConfig> CaptureOf(std::string_view area) {
        auto config = std::make_shared<CaptureAreaConfig>();
        config->AreaConfig = &GameContent().Get<AreaConfig>(area);
        return config;
    }

    Object _owner;
};

TEST_F(AreaQuestKindsTest, ACaptureWaitsForItsOwnDistrictAlsoOneThatComesLaterAndOneTakenAlreadyIsMetAtOnce) {
    Area& pier = Spawn("quest_pier");
    // The pier is already in the scene here, while the yard is not, so the two quests cover both
    // ways of finding a district.
    const auto takePier = Start(CaptureOf("quest_pier"), "T_Pier");
    const auto takeYard = Start(CaptureOf("quest_yard"), "T_Yard");
    EXPECT_EQ(takePier->Current(), "0");
    // A brace left in the title would mean a placeholder that was never filled in.
    EXPECT_EQ(takePier->GetLocalizedTitle().find('{'), std::string::npos);

    Area& yard = Spawn("quest_yard");
    Capture(yard);
    EXPECT_TRUE(takeYard->IsConditionsMet()) << "the district came after the quest";
    EXPECT_FALSE(takePier->IsConditionsMet()) << "another district's capture";
    Capture(pier);
    EXPECT_TRUE(takePier->IsConditionsMet());
    EXPECT_EQ(takePier->Current(), "1");
    EXPECT_EQ(takePier->Progress(), 1.f);

    // No capture happens after this start, so the quest has to read the district's present status
    // and can't wait for a change.
    const auto again = Start(CaptureOf("quest_pier"), "T_PierAgain");
    EXPECT_TRUE(again->IsConditionsMet()) << "a district taken before the quest began";
}

TEST_F(AreaQuestKindsTest, EveryEndOfARaidCountsOnceAndCrewPowerWithoutADefenceZoneIsNeverReached) {
    // The location has to be there before the battle ability is fetched below, and the frame
    // played inside Spawn is its first.
    Instantiate(GameContent().Template("test/quest_location"));
    Area& pier = Spawn("quest_pier");
    auto raidsConfig = std::make_shared<CompleteAreaRaidFewTimesConfig>();
    raidsConfig->TargetCount = 2;
    const auto raids = Start(raidsConfig, "T_Raids");
    auto powerConfig = std::make_shared<GangPowerConfig>();
    // Even the smallest target stays out of reach, as nothing in this scene is a defence zone.
    powerConfig->TargetCount = 1;
    const auto power = Start(powerConfig, "T_Power");
    EXPECT_TRUE(raids->CanBrowse());

    auto& battle = *Service<IUnitManager>().Get<LocationAreaBattleAbility>();
    // The raid quest listens to the location's battle, not to a single district, so raising this
    // action stands for a whole raid.
    battle.RaidCompleteAction.Invoke();
    EXPECT_EQ(raids->Current(), "1");
    Capture(pier);
    EXPECT_FALSE(raids->CanBrowse()) << "no district is left to raid";
    // Being hidden from browsing doesn't stop the count: this second end of a raid still brings
    // the quest to its target of 2.
    battle.RaidCompleteAction.Invoke();
    EXPECT_TRUE(raids->IsConditionsMet());

    EXPECT_FALSE(power->IsConditionsMet());
    EXPECT_EQ(power->Current(), "0");
    EXPECT_EQ(power->Progress(), 0.f);
}

TEST_F(AreaQuestKindsTest, TheNonCapturedRuleTurnsFalseOnceTheLastDistrictIsTakenAndCallsBackOnlyOnChanges) {
    Area& pier = Spawn("quest_pier");
    Area& yard = Spawn("quest_yard");
    auto rule = std::make_shared<HasNonCapturedAreaCondition>();
    Inject(rule);
    int calls = 0;
    // Declared after the counter and so destroyed before it, because the callback holds the
    // counter by reference.
    CompositeDisposable group;
    rule->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_TRUE(rule->IsValid());

    Capture(pier);
    EXPECT_TRUE(rule->IsValid());
    Capture(yard);
    EXPECT_FALSE(rule->IsValid());
    // Subscribing made no call, nor did the pier's capture, which left the answer true. Only the
    // yard's capture turned it, hence one call for two districts.
    EXPECT_EQ(calls, 1);
    yard.GetAbility<AreaStatusAbility>()->OnLoseArea();
    EXPECT_TRUE(rule->IsValid()) << "a district taken back";
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace cr
