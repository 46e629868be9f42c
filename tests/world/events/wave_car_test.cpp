/*
 * Plays whole drives of a raiding car: it picks a marked business, follows the way points to it,
 * and stops, queues, leaves or fades as the case asks. The fixture builds its world from inline
 * JSON, and SetUp puts the street down before the blocks. A test marks a business first, then
 * spawns a car and plays on, so that the car finds the mark when it looks for a target. Handles
 * are kept where play may destroy the object, as a plain reference would then dangle.
 */
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "support/game_test.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"
#include "world/events/cars/gang_car_behaviours.h"

namespace cr {
namespace {

// A street with one lane from west to east and a block (each of its own kind) at each end of it, and a raiding car at
// the west end that drives, once it is there, into a stand-in for the attack.
class WaveCarTest : public GameTest {
protected:
    // The death ability switches off leave, attack and drive by their names and leaves out
    // fadeAfterDeath, which still has to run on a dead car; a renamed child needs its name changed
    // there too. The upgrade's Time of 100 keeps a block under construction while a test looks on.
    WaveCarTest()
        : GameTest({{"templates/test/street.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
                        { "name": "west", "position": [-30, 0, 0], "rotation": [0, 90, 0],
                          "CarWayPoint": { "PossiblePathWayPoints": ["east"] } },
                        { "name": "east", "position": [30, 0, 0], "rotation": [0, 90, 0],
                          "CarWayPoint": { "PossiblePathWayPoints": ["west"] } },
                        { "name": "exit", "position": [60, 0, 0] },
                        { "name": "navigation", "LocationNavigationAbility": { "PatrolWayPoints": ["exit", "west"],
                          "LeaveWayPoints": ["exit"], "CarWayPoints": ["west", "east"] } } ] })"},
                    {"configs/test_block.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestBlock", "Name": "Block",
                        "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 100 }, {} ] } ] })"},
                    {"templates/test/block.jsonc", R"({ "Business": { "BusinessConfig": "test_block" }, "children": [
                        { "name": "upgrade", "BusinessUpgradeAbility": {} },
                        { "name": "construction", "BusinessConstructionAbility": {} },
                        { "name": "states", "BusinessHiddenState": {},
                          "BusinessConstructionState": { "abilities": [ "construction" ] },
                          "BusinessActiveState": { "abilities": [ "upgrade" ] }, "BusinessStateMachine": {} } ] })"},
                    {"configs/test_other_block.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestOtherBlock",
                        "Name": "Block", "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 100 }, {} ] } ] })"},
                    {"templates/test/other_block.jsonc",
                     R"({ "use": "test/block", "Business": { "BusinessConfig": "test_other_block" } })"},
                    {"templates/test/mark.jsonc", R"({ "BusinessAttackTargetAbility": { "isDestroy": false } })"},
                    {"templates/test/car.jsonc", R"({ "Character": {}, "children": [
                        { "name": "stats", "StatsContainerAbility": {}, "children": [
                            { "StatElement": { "Config": "move_speed", "Stat": { "BaseValue": 20 } } },
                            { "StatElement": { "Config": "health", "Stat": { "BaseValue": 50 } } } ] },
                        { "name": "health", "HealthAbility": { "HealthConfig": "health" } },
                        { "name": "rotate", "RotateAbility": { "RotateSpeed": 8 } },
                        { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "configs/characters/move_speed",
                                                                    "NextWaypointDistance": 2, "StoppedDistance": 1 } },
                        { "name": "lanes", "CarNavigationAbility": {} },
                        { "name": "selectable", "SelectableAbility": {} },
                        { "name": "selection", "SelectionAbility": {} },
                        { "name": "fade", "FadeAbility": {} },
                        { "name": "death", "DeathAbility": { "AbilitisToDeactivate": ["leave", "attack", "drive"] } },
                        { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                            { "name": "fadeAfterDeath", "FadeAfterDeath": {} },
                            { "name": "leave", "LeaveThroughWaypoints": {} },
                            { "name": "attack", "MoveAlongPathBehaviour": {}, "TargetBusinessActivator": {} },
                            { "name": "drive", "MoveToBusinessThroughWaypoints": { "setPositionOnStart": true } } ] } ] })"}}) {
    }

    void SetUp() override {
        GameTest::SetUp();
        Instantiate(GameContent().Template("test/street"));
        // Each block stands 4 further out than its way point and 6 to the side, about 7.2 from its
        // own and 64 from the other, so there is no doubt which end of the street belongs to it.
        _west = Block("test/block", {-34, 0, 6});
        _east = Block("test/other_block", {34, 0, 6});
        Play(2);
    }

    static Business& Block(const std::string& name, Vec3 position) {
        Business& block = *Instantiate(GameContent().Template(name)).GetComponent<Business>();
        block.GetTransform().SetPosition(position);
        return block;
    }
    static void Mark(Business& business) {
        business.AddAbility(*GameContent().Template("test/mark").GetComponent<BusinessAttackTargetAbility>());
    }
    static Character& Car() {
        Character& car = *Instantiate(GameContent().Template("test/car")).GetComponent<Character>();
        car.SetPosition({-31, 0, 0});
        return car;
    }
    static MoveToBusinessThroughWaypoints& Drive(const Character& car) {
        return *car.GetAbility<MoveToBusinessThroughWaypoints>();
    }

    Handle<Business> _west;
    Handle<Business> _east;
};

TEST_F(WaveCarTest, TheCarDrivesToAMarkedBusinessSwitchesItselfOffThereAndStaysATarget) {
    Mark(*_east);
    Character& car = Car();
    Play(1);
    EXPECT_EQ(Drive(car).TargetBusiness(), _east.Get());
    EXPECT_TRUE(car.GetAbility<SelectableAbility>()->IsActive());
    EXPECT_TRUE(car.GetAbility<SelectionAbility>()->IsActive());

    // The way from x = -31 to 30 is 61 long, about 3 seconds at the speed of 20, so 5 seconds
    // leave time to turn and stop.
    PlaySeconds(5);
    EXPECT_TRUE(Drive(car).IsComplete());
    EXPECT_FALSE(Drive(car).IsActive());
    EXPECT_LT(glm::distance(car.Position(), Vec3(30, 0, 0)), 3);
    EXPECT_TRUE(car.GetAbility<SelectableAbility>()->IsActive());
}

// The cars of one wave set off from one spot; they line up, keep their distance on the way, and each stops behind
// the one in front of it instead of on top of it.
TEST_F(WaveCarTest, TheCarsOfOneWaveDriveInAColumnAndStopOneBehindTheOther) {
    Mark(*_east);
    std::vector<Handle<Character>> cars;
    for (int i = 0; i < 3; ++i) {
        cars.emplace_back(Car());
    }
    // The smallest distance between two cars, taking each pair once: 0-1, 0-2 and 1-2 for three
    // cars. It dereferences every handle, so all cars must still be there.
    const auto closest = [&] {
        float closest = INFINITY;
        for (size_t i = 0; i < cars.size(); ++i) {
            for (size_t j = i + 1; j < cars.size(); ++j) {
                closest = std::min(closest, glm::distance(cars[i]->Position(), cars[j]->Position()));
            }
        }
        return closest;
    };
    Play(1);
    EXPECT_GT(closest(), 7);
    for (int second = 0; second < 8; ++second) {
        PlaySeconds(1);
        EXPECT_GT(closest(), 6) << second;
    }
    for (const Handle<Character>& car : cars) {
        EXPECT_TRUE(Drive(*car).IsComplete());
        // With gaps above 6 the third car of a column stands more than 12 behind the first, so the
        // single car's limit of 3 gives way to 20.
        EXPECT_LT(glm::distance(car->Position(), Vec3(30, 0, 0)), 20);
    }
}

TEST_F(WaveCarTest, EveryMarkedBusinessCanBeChosenButNoneUnderConstruction) {
    Mark(*_west);
    Mark(*_east);
    // Compared as a whole, so a car without a target would add a null and fail the test, just as a
    // business never chosen would. If both were equally likely, 30 cars would miss one about twice
    // in a billion runs.
    std::set<Business*> chosen;
    for (int car = 0; car < 30; ++car) {
        Character& another = Car();
        Play(1);
        chosen.insert(Drive(another).TargetBusiness());
    }
    EXPECT_EQ(chosen, (std::set<Business*>{_west.Get(), _east.Get()}));

    // The mark stays on the west block, so only its construction can rule it out. Were it still in
    // the draw at even odds, ten cars would all pick the east one once in 1024 runs.
    _west->GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    Play(10);
    for (int car = 0; car < 10; ++car) {
        Character& another = Car();
        Play(1);
        EXPECT_EQ(Drive(another).TargetBusiness(), _east.Get());
    }
}

TEST_F(WaveCarTest, WithNothingToAttackTheCarLeavesTheCity) {
    Character& car = Car();
    Handle<Character> handle = car;
    Play(1);
    EXPECT_FALSE(Drive(car).IsActive());
    EXPECT_EQ(Drive(car).TargetBusiness(), nullptr);
    // The exit is 91 from the car's start, under 5 seconds at a speed of 20. After this the car is
    // gone, so only the handle may be asked.
    PlaySeconds(10);
    EXPECT_FALSE(handle);
}

TEST_F(WaveCarTest, ACarThatIsGoneTakesItsMarkOffAndOneWhoseTargetIsGoneDoesNothing) {
    Mark(*_east);
    Character& first = Car();
    Play(1);
    first.DestroyCharacter();
    Play(2);
    EXPECT_EQ(_east->GetAbility<BusinessAttackTargetAbility>(), nullptr);

    // The first car took the mark with it, so the second needs a new one to have a target that can
    // then be destroyed under it.
    Mark(*_east);
    Character& second = Car();
    Play(1);
    Destroy(&_east->GetObject());
    Play(2);
    Handle<Character> handle = second;
    second.DestroyCharacter();
    Play(2);
    EXPECT_FALSE(handle);
}

TEST_F(WaveCarTest, AShotDownCarStandsTwoSecondsFadesAndIsGoneWhateverTheTimeScale) {
    Mark(*_east);
    for (const float scale : {1.0f, 4.0f, 0.25f}) {
        Character& car = Car();
        Handle<Character> handle = car;
        Play(1);
        Time().Scale = scale;
        // 1000 against a health of 50 kills with one hit. The scale changes only after the car has
        // started, and goes back to 1 for the next car's start.
        car.GetAbility<HealthAbility>()->Damage({.Amount = 1000});
        // Still there at 2.2 seconds and gone by 2.6: the fade has to end in between, with the
        // same limits for all three scales.
        PlaySeconds(2.2);
        EXPECT_TRUE(handle) << scale;
        PlaySeconds(0.4);
        EXPECT_FALSE(handle) << scale;
        Time().Scale = 1;
    }
}

}  // namespace
}  // namespace cr
