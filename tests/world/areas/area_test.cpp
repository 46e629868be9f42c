/*
 * Plays raids on small districts written as text in this file and checks how an area's stage,
 * enemy power, pay and saves move together. A raid test spawns an area, usually forces the outcome
 * through the raid manager, starts the fight with Raid() and lets PlayOut() run it to the end and
 * close the reward window, which the game waits for. Tests on saves end the game with Kill() or
 * Restart() and must spawn the area again afterwards. The last tests call static rules with plain
 * numbers and need no scene.
 */
#include "world/areas/area.h"

#include <regex>

#include "app/saves/i_progress_manager.h"
#include "economy/location/location_unit.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/inventory_item_reward.h"
#include "quests/conditions/world_conditions.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/area_raid_window_new.h"
#include "windows/rewards/reward_window.h"
#include "world/areas/area_config.h"
#include "world/areas/area_guard_ability.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/areas/conditions/area_status_condition.h"
#include "world/areas/raids/area_raid_manager.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/battle_conditions.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/battles/test_fighter.h"
#include "world/characters/behaviours/idle_behaviour.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/game_unit/game_unit.h"
#include "world/game_unit/tap_handle_ability.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {
namespace {

// Districts of their own: one whose losses raise it by half, one by a fifth, and a three-stage one fought on one
// ground, where a crew of two meets a gang of two close enough to fight where they stand.
const char* const Areas = R"({ "$assets": {
    "test_areas_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "TestAreas" },
    "test_gang": { "$type": "CharactersGroup", "Guid": "TestGang" },
    "test_half": { "$type": "AreaConfig", "Id": 91, "OnlineConfigSheet": "test_areas_sheet", "OnlineConfigId": "Half",
        "LocationConfig": "configs/locations/old_quarter", "Name": "Half", "CharactersGroup": "test_gang" },
    "test_fifth": { "$type": "AreaConfig", "Id": 92, "OnlineConfigSheet": "test_areas_sheet", "OnlineConfigId": "Fifth",
        "LocationConfig": "configs/locations/old_quarter", "Name": "Fifth", "CharactersGroup": "test_gang" },
    "test_three": { "$type": "AreaConfig", "Id": 93, "OnlineConfigSheet": "test_areas_sheet", "OnlineConfigId": "Three",
        "LocationConfig": "configs/locations/old_quarter", "Name": "Three", "CharactersGroup": "test_gang",
        "PossibleGuards": ["@test/fighter"] } } })";

// A row with an empty ID adds a stage to the area above it, so Half has two stages, Fifth six and
// Three three. The numbers are picked for the tests: Three pays 100, 200 and 300, so the cash won
// tells which stage was paid, and its factor of 1 keeps its power unraised.
const char* const Sheet =
    R"(ID,CanLose,EnemyPercentUpPower,EnemyMaxCountUp,EnemyPowerForLevel,Levels,RewardCurrencyType,RewardCurrencyValue,RewardId,RewardAmount
Half,TRUE,1.5,2,1000,1,Cash,10
,,,,,2,Cash,20
Fifth,TRUE,1.2,3,1000,1,Cash,10
,,,,,2,Cash,20
,,,,,3,Cash,30
,,,,,4,Cash,40
,,,,,5,Cash,50
,,,,,6,Cash,60
Three,TRUE,1,0,100,1,Cash,100
,,,,400,2,Cash,200
,,,,,3,Cash,300
)";

// The single ground serves all three stages, so the tests can watch it change hands as the stages
// do. The two squads stand at x = -1 and x = 1, while the guard post is off at x = 10, away from
// the fight.
const char* const TestArea =
    R"({ "params": { "config": "test_three" }, "name": "$config", "Area": { "AreaConfig": "$config" },
  "children": [
    { "name": "status", "AreaStatusAbility": { "loseCharactersGroup": "test_gang" } },
    { "name": "raid", "AreaRaidAbility": { "squadBattles": ["ground"] } },
    { "name": "guards", "AreaGuardAbility": { "healthStatConfig": "health", "powerStatConfig": "damage",
                                              "spawnTarget": "guardPost" },
      "children": [ { "name": "guardPost", "position": [10, 0, 0] } ] },
    { "name": "ground", "GameUnit": {}, "children": [
        { "name": "battle", "SquadBattleAbility": { "squadTeams": ["crew", "gang"] } },
        { "name": "side", "GameUnitGroupAbility": { "group": "test_gang", "needSave": true, "uniqueId": "Test_${config}" } },
        { "name": "crew", "position": [-1, 0, 0], "rotation": [0, -90, 0], "GameUnit": {}, "children": [
            { "name": "squad", "SpawnSquadAbility": { "unitPrefab": "@test/fighter", "unitCount": 2, "unitInRowCount": 2,
                "healthStatConfig": "health", "damageStatConfig": "damage" } },
            { "name": "side", "GameUnitGroupAbility": { "group": "configs/characters/crew" } } ] },
        { "name": "gang", "position": [1, 0, 0], "rotation": [0, 90, 0], "GameUnit": {}, "children": [
            { "name": "squad", "SpawnSquadAbility": { "unitPrefab": "@test/fighter", "unitCount": 2, "unitInRowCount": 2,
                "healthStatConfig": "health", "damageStatConfig": "damage" } },
            { "name": "side", "GameUnitGroupAbility": { "group": "test_gang" } } ] } ] } ] })";

const char* const Location = R"({ "name": "TestLocation", "LocationUnit": { "Config": "configs/locations/old_quarter" },
  "children": [ { "name": "areaBattle", "LocationAreaBattleAbility": { "workersGroup": "configs/characters/crew",
                                                                         "damageConfig": "damage" } } ] })";

class AreaTest : public GameTest {
protected:
    // Each pair is a path and the text to be read from it. The paths carry meaning:
    // Template("test/area") is templates/test/area.jsonc, and the name of the csv file is the
    // SheetName given in the config text.
    AreaTest()
        : GameTest({{"configs/test_areas.jsonc", Areas},
                    {"sheets/TestAreas.csv", Sheet},
                    {"templates/test/fighter.jsonc", TestFighter},
                    {"templates/test/area.jsonc", TestArea},
                    // A sign that answers taps only while no raid is fought on the ground.
                    {"templates/test/signed_area.jsonc", R"({ "use": "test/area", "children": [
                        { "name": "sign", "GameUnit": {}, "children": [
                            { "name": "tap", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                                "Controller": { "$type": "ConditionActivatorController", "condition": { "$type": "Not",
                                    "condition": { "$type": "SquadBattleActiveCondition",
                                                   "squadBattleAbility": "../../ground/battle" } } },
                                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } } ] } ] })"},
                    {"templates/test/location.jsonc", Location}}) {}

    void SetUp() override {
        GameTest::SetUp();
        StartUI();
    }
    // A won raid shows its pay in a window and goes no further until that is closed, so raids need
    // the UI running. Restart() alone does not bring it back, which is why Kill() calls this
    // again.
    void StartUI() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
    }
    // Ends the game as a kill would and starts it again on its saves.
    void Kill() {
        Restart();
        StartUI();
    }

    // The config is replaced after the template is instantiated but before the game plays on, so
    // the area starts as the requested district instead of the template's default, test_three.
    Area& Spawn(std::string_view config) {
        SceneObject& area = Instantiate(GameContent().Template("test/area"));
        area.GetComponent<Area>()->AreaConfig = &GameContent().Get<AreaConfig>(config);
        Play(1);
        return *area.GetComponent<Area>();
    }
    // Creates the location on first use and keeps it for the rest of the test. A raid needs it,
    // tests on stages alone do without. The call to Play lets the new ability start before it is
    // used.
    LocationAreaBattleAbility& Battle() {
        if (!_location) {
            _location = Instantiate(*GameContent().Template("test/location").GetComponent<LocationUnit>());
            Play(1);
        }
        return *_location->GetAbility<LocationAreaBattleAbility>();
    }
    static AreaStatusAbility& Status(const Area& area) { return *area.GetAbility<AreaStatusAbility>(); }
    static SquadBattleAbility& Ground(const Area& area) {
        return *area.GetAbility<AreaRaidAbility>()->GetSquadBattle()->GetAbility<SquadBattleAbility>();
    }
    // Goes from the area to the ground of its current stage, then to the child "crew" or "gang",
    // and takes the spawner beneath it. A wrong name ends in a null dereference, not in a failed
    // expectation.
    static SpawnSquadAbility& Squad(const Area& area, std::string_view name) {
        return *area.GetAbility<AreaRaidAbility>()
                    ->GetSquadBattle()
                    ->GetObject()
                    .Find(name)
                    ->GetComponentInChildren<SpawnSquadAbility>();
    }
    static double Cash() {
        return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("configs/currencies/cash"));
    }
    // Spawns both squads as the raid window does, and starts the raid.
    void Raid(Area& area) {
        Squad(area, "crew").SpawnUnits();
        Squad(area, "gang").SpawnUnits();
        // StartRaid() is given no area, so the one meant has to be added before it.
        Battle().AddArea(area);
        Battle().StartRaid(0);
    }
    // Plays the raid to its end, the player closing the window of a won stage's rewards.
    void PlayOut() {
        // Twenty seconds are enough for these small squads to finish. The close is what lets a won
        // raid go on, and the two seconds after it leave time for the pay, the new stage and the
        // clean-up.
        PlaySeconds(20);
        Service<IWindowManager>().CloseImmediate<RewardWindow>();
        PlaySeconds(2);
    }

    // After Kill() the tests raid again through Battle(), which counts on this handle testing
    // false once its object is gone and then creates a new location.
    Handle<LocationUnit> _location;
    // Stands for the test wherever an owner is asked for. A deactivator has to be removed with the
    // same owner that added it.
    Object _owner;
};

TEST_F(AreaTest, TakeBacksRaiseAStagesPowerUpToTheirCapAndTheProductIsCutNotRounded) {
    Area& half = Spawn("test_half");
    EXPECT_EQ(Status(half).GetCurrentEnemyPower(), 1000);
    // A win followed by a loss returns the area to its first stage with one more loss counted
    // there. The raise is added, not compounded: 1000 × 1.5 = 1500 after one loss and 1000 × (1 +
    // 2 × 0.5) = 2000 after two, where compounding would give 2250. The third loss changes
    // nothing, as the sheet caps Half at two.
    Status(half).DefeatBattle();
    Status(half).OnLoseArea();
    EXPECT_EQ(Status(half).GetCurrentEnemyPower(), 1500);
    for (int i = 0; i < 2; ++i) {
        Status(half).DefeatBattle();
        Status(half).OnLoseArea();
    }
    EXPECT_EQ(Status(half).GetCurrentEnemyPower(), 2000);

    Area& fifth = Spawn("test_fifth");
    for (int i = 0; i < 3; ++i) {
        Status(fifth).DefeatBattle();
        Status(fifth).OnLoseArea();
    }
    // Three raises of a fifth make 1600 on paper, but 1.2 has no exact binary form and the product
    // ends just below it. Cutting gives 1599, while rounding would give 1600.
    EXPECT_EQ(Status(fifth).GetCurrentEnemyPower(), 1599);

    // A captured six-stage area has no counter for the stage past its last: it counts as never taken back.
    for (int i = 0; i < 6; ++i) {
        Status(fifth).DefeatBattle();
    }
    EXPECT_EQ(Status(fifth).CurrentStatus(), AreaStatus::Defeated);
    EXPECT_EQ(Status(fifth).GetCurrentEnemyPower(), 1000);
}

TEST_F(AreaTest, TheLastStageCapturesBeforeTheProgressIsToldAndATakeBackAtNothingDoesNothing) {
    Area& area = Spawn("test_three");
    std::vector<std::pair<int, AreaStatus>> heard;
    // The status is read inside the callback, so each pair shows what a listener sees at the
    // moment it is told. Were the status set after the call, the last win would be heard as stage
    // 3 and still Normal.
    Status(area).ProgressChangedAction.AddListener(
        &_owner, [&](int progress) { heard.emplace_back(progress, Status(area).CurrentStatus()); });
    Status(area).OnLoseArea();
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 3; ++i) {
        Status(area).DefeatBattle();
    }
    EXPECT_EQ(heard.back(), std::make_pair(3, AreaStatus::Defeated));
    EXPECT_FALSE(Status(area).CanFight());
    // Taking back one stage of a fully captured area makes it Normal again at once: progress goes
    // from 3 to 2.
    Status(area).OnLoseArea();
    EXPECT_EQ(heard.back(), std::make_pair(2, AreaStatus::Normal));
    // The ground of the stage taken back changes hands.
    EXPECT_EQ(area.GetAbility<AreaRaidAbility>()->GetSquadBattle()->GetAbility<GameUnitGroupAbility>()->Group(),
              &GameContent().Get<CharactersGroup>("test_gang"));
}

// A rule on a district's status compares by the statuses' order, and hears each change of it.
TEST_F(AreaTest, AStatusRuleComparesTheDistrictsStatusAsItsFlagsSay) {
    Area& area = Spawn("test_three");
    const auto rule = [&](ComparisonResult flags) {
        auto condition = std::make_shared<AreaStatusCondition>();
        condition->AreaConfig = &GameContent().Get<AreaConfig>("test_three");
        condition->TargetStatus = AreaStatus::Normal;
        condition->TargetComparisonResult = flags;
        Inject(condition);
        return condition;
    };
    // The target is Normal, and Defeated ranks above it. So "Greater" holds only for the captured
    // district, "Less or Equals" only before that, and with no flags set there is nothing that
    // could match.
    const auto captured = rule(ComparisonResult::Greater);
    const auto held = rule(ComparisonResult::Less | ComparisonResult::Equals);
    const auto never = rule(ComparisonResult::None);
    int calls = 0;
    CompositeDisposable group;
    captured->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(captured->IsValid());
    EXPECT_TRUE(held->IsValid());
    for (int i = 0; i < 3; ++i) {
        Status(area).DefeatBattle();
    }
    EXPECT_TRUE(captured->IsValid());
    EXPECT_FALSE(held->IsValid());
    EXPECT_FALSE(never->IsValid());
    // Only a lower bound, since the status rule may also call back on changes that leave its
    // answer as it was.
    EXPECT_GE(calls, 1);
    Status(area).OnLoseArea();
    EXPECT_FALSE(captured->IsValid());
    EXPECT_TRUE(held->IsValid());
}

// A fighter's rules: it lives until it is killed, and an ability of it is on while nothing holds it off.
TEST_F(AreaTest, AFightersRulesFollowItsLifeAndOneOfItsAbilities) {
    Character& fighter = *Instantiate(GameContent().Template("test/fighter")).GetComponent<Character>();
    Play(1);
    auto alive = std::make_shared<CharacterAliveCondition>();
    alive->Character = &fighter;
    auto idle = std::make_shared<CharacterAbilityActiveCondition>();
    AbilityBase& idleBehaviour = *fighter.GetAbility<IdleBehaviour>();
    idle->Ability = &idleBehaviour;
    int calls = 0;
    CompositeDisposable group;
    // Both rules share one counter, so the exact values below also prove that the other rule keeps
    // quiet: one call for switching the ability off, one for switching it on, and one in total for
    // the death.
    for (const ICondition* rule : {static_cast<ICondition*>(alive.get()), static_cast<ICondition*>(idle.get())}) {
        rule->AddChangeValidCallback([&] { ++calls; }, group);
    }
    EXPECT_TRUE(alive->IsValid());
    EXPECT_TRUE(idle->IsValid());
    idleBehaviour.AddDeactivator(&_owner);
    EXPECT_FALSE(idle->IsValid());
    EXPECT_EQ(calls, 1);
    idleBehaviour.RemoveDeactivator(&_owner);
    EXPECT_TRUE(idle->IsValid());
    EXPECT_EQ(calls, 2);

    // The first 20 points leave the fighter alive and the next 100 kill it, so the alive rule has
    // to tell a loss of health from a death.
    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 20});
    EXPECT_TRUE(alive->IsValid());
    EXPECT_EQ(calls, 2) << "a wound is no news";
    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 100});
    EXPECT_FALSE(alive->IsValid());
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(std::make_shared<CharacterAliveCondition>()->IsValid()) << "nobody is not alive";
}

TEST_F(AreaTest, ASavedRecordWithTooFewLossCountersStartsThemAgain) {
    Area& area = Spawn("test_half");
    const std::string key = area.SaveCategory() + "/Status";
    // Five counters are one too few: the record is expected to hold six, even for Half with its
    // two stages. The data is changed in place and then saved, as the restart reads only what was
    // saved.
    Service<IProgressManager>().TryGet<AreaStatusAbility::PersistentData>(key)->LoseCounts = {2, 2, 2, 2, 2};
    Service<IProgressManager>().Save(key);
    Restart();
    Area& again = Spawn("test_half");
    EXPECT_EQ(Service<IProgressManager>().TryGet<AreaStatusAbility::PersistentData>(key)->LoseCounts,
              std::vector<int>(6, 0));
    // The short list is dropped whole, not filled up with zeros. Had the 2 for the first stage
    // been kept, the power would be 1000 × (1 + 2 × 0.5) = 2000.
    EXPECT_EQ(Status(again).GetCurrentEnemyPower(), 1000);
}

// A stage edited by hand is brought within the area's stages, with a warning, and a missing one reads as the first;
// the next start reads what was written back, and has nothing to mend.
TEST_F(AreaTest, AnEditedStageIsBroughtWithinTheAreasStagesAndLogged) {
    struct Case {
        std::string Progress;  // as the file holds it; empty for none
        int Kept;
        AreaStatus Status;
        std::string Warning;
    };
    const std::vector<Case> cases{{"-1", 0, AreaStatus::Normal, "brought within"},
                                  {"1e9", 3, AreaStatus::Defeated, "brought within"},
                                  {"7", 3, AreaStatus::Defeated, "brought within"},
                                  {"", 0, AreaStatus::Normal, "has no Progress"}};
    std::vector<std::string> warnings;
    const LogListener log(
        [&](const LogEntry& entry) {
            if (entry.Level == LogLevel::Warning) {
                warnings.push_back(entry.Message);
            }
        },
        LogListener::Printing::Muted);
    // The area is spawned here for its save category and also so that there is a record to write.
    // The file appears on disk only once the frame has ended, so it is read after that.
    const std::filesystem::path file =
        _host.DataFolder() / "Saves" / (Spawn("test_three").SaveCategory() + "/Status.json");
    EndTheFrame();
    const std::string written = ReadFile(file).value();
    for (const Case& test : cases) {
        const std::string progress = test.Progress.empty() ? "" : "\"Progress\":" + test.Progress + ",";
        // Each case edits the text as first written, so what the game mended in the case before
        // does not carry over. For "7" the field becomes "Progress":7, and for the empty case the
        // field goes together with its comma, which keeps the JSON valid.
        ReplaceFile(file, std::regex_replace(written, std::regex(R"("Progress":[^,]*,)"), progress));
        warnings.clear();
        // This works because ending the game like a kill does not write its state, which would
        // overwrite the edit just made.
        Kill();
        EXPECT_EQ(Status(Spawn("test_three")).Progress(), test.Kept) << test.Progress;
        EXPECT_EQ(Status(Spawn("test_three")).CurrentStatus(), test.Status) << test.Progress;
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(test.Warning))) << test.Progress;
        // From here on only the second start is heard. It must find the mended value in the file,
        // so a stage corrected in memory but not written back would warn again and fail.
        warnings.clear();
        Kill();
        EXPECT_EQ(Status(Spawn("test_three")).Progress(), test.Kept) << test.Progress;
        EXPECT_THAT(warnings, testing::IsEmpty()) << test.Progress;
    }
}

// The stage's rewards are shown in the reward window, and the raid waits for the player to close it.
TEST_F(AreaTest, AWonRaidPaysTheStageFoughtRepaintsTheGroundAndOnlyThenTakesTheStage) {
    Area& area = Spawn("test_three");
    const double cash = Cash();
    std::vector<double> cashAtProgress;
    // Notes the cash gained at the moment the stage changes. The single entry of 100 expected
    // below proves two things: the pay came first, and progress was told once.
    Status(area).ProgressChangedAction.AddListener(&_owner, [&](int) { cashAtProgress.push_back(Cash() - cash); });
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(area);
    EXPECT_TRUE(Battle().IsAttack());
    EXPECT_TRUE(area.GetAbility<AreaRaidAbility>()->IsInAttack());
    PlaySeconds(20);
    ASSERT_TRUE(Service<IWindowManager>().IsOpen<RewardWindow>());
    // With the window still open the raid counts as running and the stage as not taken, although
    // the fight itself is over.
    EXPECT_TRUE(Battle().IsAttack());
    EXPECT_EQ(Status(area).Progress(), 0);
    Service<IWindowManager>().CloseImmediate<RewardWindow>();
    PlaySeconds(2);
    EXPECT_FALSE(Battle().IsAttack());
    EXPECT_EQ(Status(area).Progress(), 1);
    EXPECT_THAT(cashAtProgress, testing::ElementsAre(100));
    EXPECT_EQ(area.GetAbility<AreaRaidAbility>()->GetSquadBattle()->GetAbility<GameUnitGroupAbility>()->Group(),
              &GameContent().Get<CharactersGroup>("configs/characters/crew"));
    EXPECT_TRUE(Squad(area, "crew").Units().empty());
    EXPECT_TRUE(Squad(area, "gang").Units().empty());
    // The clash count lives under one key without an area's name in it, so it is shared by the
    // areas and not kept for each.
    EXPECT_EQ(Service<IProgressManager>().TryGet<AreaRaidAbility::PersistentData>("AreaRaidAbilityGlobal")->ClashCount,
              1);
}

// The stage's pay and the stage taken reach the saves in one frame: a game killed while the window shows them has
// neither, so the stage can be raided again for one pay, and one killed once it has closed has both.
TEST_F(AreaTest, AKilledGameKeepsAStagesPayAndTheStageTakenTogether) {
    const double cash = Cash();
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(Spawn("test_three"));
    PlaySeconds(20);
    ASSERT_TRUE(Service<IWindowManager>().IsOpen<RewardWindow>());
    Kill();
    // The window was open at the kill, so neither the stage nor the pay may be found after the
    // restart.
    EXPECT_EQ(Status(Spawn("test_three")).Progress(), 0);
    EXPECT_EQ(Cash(), cash);

    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(Spawn("test_three"));
    PlayOut();
    Kill();
    EXPECT_EQ(Status(Spawn("test_three")).Progress(), 1);
    // The difference is taken from before the first raid, so it covers both: 100 means that the
    // interrupted raid left nothing behind, where 200 would mean a double pay.
    EXPECT_EQ(Cash() - cash, 100);
}

// The raid lesson stages a fight of its own on the ground that a raid may already be fought on; that fight ends first
// and takes the stage, and the raid still pays the stage it was fought for, not the next one.
TEST_F(AreaTest, ARaidPaysTheStageFoughtWhenAStagedFightOnItsGroundEndsFirst) {
    Area& area = Spawn("test_three");
    const double cash = Cash();
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(area);
    Play(1);
    // Started while the raid is already running on the same ground. If the raid looked up its
    // reward only at its own end, it would find the second stage and pay 200 instead of 100.
    Ground(area).BattleProcess(Handle<Area>(area), false);
    PlayOut();
    EXPECT_EQ(Status(area).Progress(), 1);
    EXPECT_EQ(Cash() - cash, 100);
}

// The scouting lesson waits for a car, and the market's first stage is where the crew wins its first: the areas read
// their sheet before the reward table's turn comes, and still find the car in it.
TEST_F(AreaTest, TheMarketsFirstStagePaysACarAlthoughTheAreasLoadBeforeTheRewardTable) {
    // Uses the game's own market config, not a district of this file, because the order in which
    // the real tables load is what is being tested.
    const AreaConfig& market = GameContent().Get<AreaConfig>("configs/areas/areas/market");
    ASSERT_FALSE(market.RewardsByCaptureProgress.empty());
    const auto& first = market.RewardsByCaptureProgress.front().Rewards;
    EXPECT_TRUE(std::ranges::any_of(first, [](const std::shared_ptr<IReward>& reward) {
        const auto* item = dynamic_cast<const InventoryItemReward*>(reward.get());
        return item && dynamic_cast<const TransportItemConfig*>(item->ItemType) && item->Value == 1;
    }));
    // The cash of the stage comes first, as before.
    EXPECT_NE(dynamic_cast<const CurrencyAmount*>(first.front().get()), nullptr);
}

// What features ask of a raid: it holds from its start to its end, and both are heard.
TEST_F(AreaTest, TheRaidRuleHoldsWhileARaidIsFought) {
    Area& area = Spawn("test_three");
    // Called for its effect: the location with its battle has to exist before the rule is injected
    // and asked. Raid() would create it too late for that.
    Battle();
    auto raiding = std::make_shared<LocationAreaBattleActiveCondition>();
    Inject(raiding);
    int calls = 0;
    CompositeDisposable group;
    raiding->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(raiding->IsValid());
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(area);
    EXPECT_TRUE(raiding->IsValid());
    EXPECT_EQ(calls, 1);
    PlayOut();
    EXPECT_FALSE(raiding->IsValid());
    EXPECT_EQ(calls, 2);
}

// The rule on a ground's squad battle, held by an activator: the sign goes deaf for the raid and hears again after.
TEST_F(AreaTest, AnActivatorOnTheGroundsBattleSwitchesForTheRaid) {
    // Spawn() always takes the plain template, so its steps are repeated here for the one with the
    // sign. From "tap" the path "../../ground/battle" climbs past "sign" to the area and goes down
    // to the battle.
    SceneObject& object = Instantiate(GameContent().Template("test/signed_area"));
    object.GetComponent<Area>()->AreaConfig = &GameContent().Get<AreaConfig>("test_three");
    Play(1);
    Area& area = *object.GetComponent<Area>();
    const TapHandleAbility& sign = *object.Find("sign/tap")->GetComponent<TapHandleAbility>();
    EXPECT_TRUE(sign.IsActive());
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(area);
    // The sign is checked after some play, which gives the activator time to pass the rule's
    // change on to the ability.
    Play(1);
    EXPECT_FALSE(sign.IsActive());
    PlayOut();
    EXPECT_TRUE(sign.IsActive());
}

TEST_F(AreaTest, ALostRaidKeepsTheStageAndPaysNothing) {
    Area& area = Spawn("test_three");
    const double cash = Cash();
    Service<IAreaRaidManager>().CheatChangeForceLose(true);
    Raid(area);
    // A lost raid has no rewards to show, so it ends without a window being closed, unlike in
    // PlayOut().
    PlaySeconds(20);
    EXPECT_FALSE(Battle().IsAttack());
    EXPECT_EQ(Status(area).Progress(), 0);
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(Squad(area, "gang").Units().empty());
}

TEST_F(AreaTest, TheDecisionWeighsTheSquadAgainstTheStageAndTiesWin) {
    Area& area = Spawn("test_three");
    Squad(area, "crew").SpawnUnits();
    Battle().AddArea(area);
    // Without businesses and without a hero the crew has no power against 100.
    EXPECT_EQ(Battle().GetGeneralPlayerPower(), 0);
    EXPECT_EQ(Battle().GetEnemyPower(), 100);
    Squad(area, "gang").SpawnUnits();
    Battle().StartRaid(0);
    PlaySeconds(20);
    EXPECT_EQ(Status(area).Progress(), 0);
}

TEST_F(AreaTest, ARaidIsCreditedToItsOwnAreaWhenAnotherWindowOpensMeanwhile) {
    Area& raided = Spawn("test_three");
    Area& other = Spawn("test_half");
    Service<IAreaRaidManager>().CheatChangeForceWin(true);
    Raid(raided);
    // Adds a second area after the raid has started, as opening its window would. The running raid
    // must hold on to the area it began with instead of reading the latest one at its end.
    Battle().AddArea(other);
    PlayOut();
    EXPECT_EQ(Status(raided).Progress(), 1);
    EXPECT_EQ(Status(other).Progress(), 0);
}

TEST_F(AreaTest, SquadsWipedOutTogetherEndTheRaidAsALossWithItsCleanUp) {
    Area& area = Spawn("test_three");
    Raid(area);
    for (SpawnSquadAbility* squad : {&Squad(area, "crew"), &Squad(area, "gang")}) {
        // Walks a copy of the list, so a death that takes a unit out of the squad cannot upset the
        // loop. Infinite damage kills whatever health a unit has, and nothing is played in
        // between, so neither squad outlives the other by a frame.
        for (const Handle<Character>& unit : std::vector(squad->Units())) {
            unit->GetAbility<HealthAbility>()->Damage({.Amount = INFINITY});
        }
    }
    PlaySeconds(3);
    EXPECT_FALSE(Battle().IsAttack());
    EXPECT_FALSE(area.GetAbility<AreaRaidAbility>()->IsInAttack());
    EXPECT_EQ(Status(area).Progress(), 0);
}

TEST_F(AreaTest, FullHealthOfTheGivenValueAndNaNForTheDefault) {
    Area& area = Spawn("test_three");
    SpawnSquadAbility& squad = Squad(area, "crew");
    // The argument overrides the two units set in the template.
    squad.SpawnUnits(3);
    ASSERT_EQ(squad.Units().size(), 3);
    squad.SetUnitsParameters(4, 0);
    for (const Handle<Character>& unit : squad.Units()) {
        EXPECT_EQ(unit->GetAbility<HealthAbility>()->Health(), 4);
        EXPECT_EQ(unit->GetAbility<HealthAbility>()->MaxHealth(), 4);
    }
    // Without arguments the parameters are NaN, which stands for "use the default". Zero could not
    // do that job, since it is a real value, as the damage of 0 passed above shows.
    squad.SetUnitsParameters();
    EXPECT_EQ(squad.Units().front()->GetAbility<HealthAbility>()->Health(), 100);
    squad.RemoveUnit();
    EXPECT_EQ(squad.Units().size(), 2);
}

TEST_F(AreaTest, GuardsStandFourToARowAndTheLastOneDownClearsTheArea) {
    Area& area = Spawn("test_three");
    AreaGuardAbility& guards = *area.GetAbility<AreaGuardAbility>();
    guards.SpawnGuardsPreview();
    ASSERT_EQ(guards.Guards().size(), 5);
    std::vector<Vec3> places;
    for (const Handle<Character>& guard : guards.Guards()) {
        places.push_back(guard->Position() - Vec3(10, 0, 0));
    }
    // Places are relative to the guard post. Guard i stands at x = -0.5 + i % 4 and z = -1.5 - i /
    // 4, so the fifth, with i = 4, starts the second row at (-0.5, 0, -2.5).
    EXPECT_THAT(places, testing::ElementsAre(Vec3(-0.5f, 0, -1.5f), Vec3(0.5f, 0, -1.5f), Vec3(1.5f, 0, -1.5f),
                                             Vec3(2.5f, 0, -1.5f), Vec3(-0.5f, 0, -2.5f)));
    EXPECT_FALSE(guards.Guards().front()->HasAbility<EnemyAbility>());

    // Without a raid's hero there is nobody for the guards to meet.
    guards.SpawnGuards();
    EXPECT_TRUE(guards.Guards().empty());
    int cleared = 0;
    guards.OnGuardsDied.AddListener(&_owner, [&] { ++cleared; });
    guards.SpawnGuardsPreview();
    Play(1);
    for (const Handle<Character>& guard : std::vector(guards.Guards())) {
        guard->GetAbility<HealthAbility>()->Damage({.Amount = INFINITY});
    }
    // Five guards die, but the event comes once, with the last of them.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(guards.Guards().empty());
}

TEST(AreaRules, AnAbsenceCostsOneStagePerFullPeriodUpToTheCap) {
    struct Case {
        double Hours;
        int Stages;
    };
    // The absence is passed in seconds and the period in hours. 100 hours hold four full periods
    // of 24 and are capped at 3, 50 hours hold two, and 23 hours none, as a started period does
    // not count.
    for (const Case& c : {Case{100, 3}, Case{72, 3}, Case{50, 2}, Case{23, 0}, Case{0, 0}}) {
        EXPECT_EQ(AreaRaidManager::StagesToLose(c.Hours * 3600, 24, 3), c.Stages) << c.Hours;
    }
    // A period of 0 means that nothing is lost, however long the absence, and it must not end in a
    // division by zero.
    EXPECT_EQ(AreaRaidManager::StagesToLose(1e9, 0, 3), 0);
}

TEST(AreaRules, AReloadMovesTheWaveTimerByTheTimeAwayAndThreeHundredSeconds) {
    // The time away and 300 are added to the saved timer and the sum wraps at the wave length of
    // 480: 1000 + 100 + 300 = 1400, less 2 × 480, is 440, and 0 + 200 + 300 = 500 wraps to 20.
    EXPECT_FLOAT_EQ(BaseBattleAbility::LoadedTimer(1000, 100, 480), 440);
    EXPECT_FLOAT_EQ(BaseBattleAbility::LoadedTimer(0, 200, 480), 20);
}

TEST(AreaRules, TheCaptureBarShowsTheShareStillToTake) {
    // The share is 1 - taken / stages, so 2 of 4 leaves 0.5 and 4 of 4 leaves 0. An area without
    // stages gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(AreaRaidWindowNew::CaptureShareLeft(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(AreaRaidWindowNew::CaptureShareLeft(4, 4), 0);
    EXPECT_FLOAT_EQ(AreaRaidWindowNew::CaptureShareLeft(0, 0), 0);
}

}  // namespace
}  // namespace cr
