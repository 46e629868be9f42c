/*
 * Lets a gang car shoot at two city blocks and checks which one is hit, how much each shot takes
 * and when the marks disappear. SetUp places the blocks, builds both and creates the attack, which
 * stays idle until a test adds GangAttackActivatedMarker. From then on time alone drives it
 * through its turns of driving and shooting, and Wreck ends it with taps on the car. The played
 * seconds are therefore tied to the cooldowns, level times and health in the fixture's JSON.
 */
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "support/game_test.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"
#include "world/events/gang_attack/gang_attack_event.h"
#include "world/events/launch/event_markers.h"

namespace cr {
namespace {

// A gang car that circles one point, driving for a second and then shooting for a second, in turn, with one shot in
// each shooting second, between a block next to it and one across the street.
class GangAttackTest : public GameTest {
protected:
    GangAttackTest()
        : GameTest({{"configs/test_spot.jsonc", R"({ "$type": "InteractableConfig" })"},
                    {"configs/test_near.jsonc", Block("TestNear")},
                    {"configs/test_far.jsonc", Block("TestFar")},
                    {"templates/test/near.jsonc", R"({ "use": "test/block", "config": "test_near" })"},
                    {"templates/test/far.jsonc", R"({ "use": "test/block", "config": "test_far" })"},
                    {"templates/test/block.jsonc", R"({ "params": { "config": null },
                        "Business": { "BusinessConfig": "$config" }, "children": [
                        { "name": "upgrade", "BusinessUpgradeAbility": {} },
                        { "name": "construction", "BusinessConstructionAbility": {} },
                        { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "test_spot" } },
                        { "name": "states", "BusinessHiddenState": {},
                          "BusinessConstructionState": { "abilities": [ "construction" ] },
                          "BusinessActiveState": { "abilities": [ "upgrade" ] }, "BusinessStateMachine": {} } ] })"},
                    {"templates/test/mark.jsonc", R"({ "BusinessAttackTargetAbility": { "isDestroy": true } })"},
                    {"templates/test/gang_attack.jsonc", R"({ "GameUnit": {}, "children": [
                        { "name": "attack", "GangAttackAbility": { "CarStarPoint": "start", "Waypoints": ["start"],
                            "GangCar": "car", "Gang": "gang", "GangPoint": "car/gangPoint",
                            "TapHandleAbility": "car/tap:TapHandleCharacterAbility", "MaxHealth": 2, "TapTrack": "event_hit",
                            "AttackCooldown": 1, "SlowdownCooldown": 1, "BusinessAttackTargetAbility": "@test/mark",
                            "NormalCar": "car/body", "ExplosionCar": "car/wreck" },
                          "ActivatorComponent": { "use": "events/while_marked", "marker": "GangAttackActivated" } },
                        { "name": "start", "rotation": [0, 90, 0] },
                        { "name": "gang" },
                        { "name": "car", "Character": {}, "children": [
                            { "name": "stats", "StatsContainerAbility": {},
                              "StatElement": { "Config": "move_speed", "Stat": { "BaseValue": 1 } } },
                            { "name": "rotate", "RotateAbility": {} },
                            { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "move_speed" } },
                            { "name": "fade", "FadeAbility": {} },
                            { "name": "brain", "BehaviourGroupAbility": {},
                              "children": [ { "name": "drive", "MoveAlongPathBehaviour": {} } ] },
                            { "name": "tap", "TapHandleCharacterAbility": {} },
                            { "name": "body" }, { "name": "wreck" }, { "name": "gangPoint" } ] } ] })"}}) {}

    // The first upgrade takes 1 second and the second 100, so a block can be finished quickly
    // once, and a second upgrade keeps it under construction for longer than a test lasts.
    static std::string Block(const std::string& id) {
        return R"({ "$type": "BusinessConfig", "Id": ")" + id + R"(", "Name": "Block", "Parts": [
                    { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 1 }, { "Time": 100 }, {} ] } ] })";
    }

    // The base comes first, before any template is asked for. Building the two blocks takes 3
    // seconds of play, but these do not count towards the attack, whose marker is not there yet.
    void SetUp() override {
        GameTest::SetUp();
        _near = Place("test/near", {4, 0, 0});
        _far = Place("test/far", {30, 0, 0});
        _attack = Instantiate(GameContent().Template("test/gang_attack")).GetComponent<GameUnit>();
        Build(*_near);
        Build(*_far);
    }
    static Business& Place(const std::string& name, Vec3 position) {
        Business& block = *Instantiate(GameContent().Template(name)).GetComponent<Business>();
        block.GetTransform().SetPosition(position);
        return block;
    }
    // The first level needs 1 second, so 1.5 leave the block built and active. On a block that is
    // already built the same call would start the 100 second level and not finish it.
    void Build(Business& block) {
        block.GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
        PlaySeconds(1.5);
    }
    // Puts on a mark from the same template that the attack uses, but without the attack, so that
    // it counts as somebody else's.
    static void Mark(Business& block) {
        block.AddAbility(*GameContent().Template("test/mark").GetComponent<BusinessAttackTargetAbility>());
    }
    // Null means that the block has no mark, which is how the tests tell that it was never hit or
    // that its mark has gone.
    static BusinessAttackTargetAbility* MarkOf(const Business& block) {
        return block.GetAbility<BusinessAttackTargetAbility>();
    }
    // MaxHealth is 2 in the template, so two taps destroy the car. They are sent straight to the
    // ability, with no time between them.
    void Wreck() {
        for (int tap = 0; tap < 2; ++tap) {
            _attack->GetObject().Find("car/tap")->GetComponent<TapHandleCharacterAbility>()->OnTap();
        }
    }

    Handle<Business> _near;
    Handle<Business> _far;
    Handle<GameUnit> _attack;
};

TEST_F(GangAttackTest, TheShotsHitTheNearestBuiltBusinessAndItsMarkGoesWithTheWreck) {
    _attack->AddAbility<GangAttackActivatedMarker>();
    PlaySeconds(0.9);
    EXPECT_EQ(MarkOf(*_near), nullptr);  // still driving
    // The car drives for its first second, so at 1.1 seconds it has just begun to shoot and has
    // fired once.
    PlaySeconds(0.2);
    ASSERT_NE(MarkOf(*_near), nullptr);
    EXPECT_EQ(MarkOf(*_near)->Health(), 8);
    PlaySeconds(1);
    EXPECT_EQ(MarkOf(*_near)->Health(), 8);  // driving again
    // The turns are driving to 1, shooting to 2, driving to 3, then shooting again. At 3.1 seconds
    // the second shot has been fired and has taken 2 more, from 8 to 6.
    PlaySeconds(1);
    EXPECT_EQ(MarkOf(*_near)->Health(), 6);
    EXPECT_EQ(MarkOf(*_far), nullptr);

    Wreck();
    PlaySeconds(2);
    EXPECT_NE(MarkOf(*_near), nullptr);  // the wreck still stands
    // The wreck is cleared between 2 and 2.6 seconds after the last tap. The mark and the attack's
    // own marker go with it, not at the moment of the taps.
    PlaySeconds(0.6);
    EXPECT_EQ(MarkOf(*_near), nullptr);
    EXPECT_EQ(_attack->GetAbility<GangAttackActivatedMarker>(), nullptr);
}

TEST_F(GangAttackTest, ABusinessUnderConstructionIsPassedOverAndAMarkOfAnotherIsKept) {
    // This starts the 100 second level, so the nearer block is under construction during the whole
    // test and the shot goes to the far one.
    _near->GetAbility<BusinessUpgradeAbility>()->UpgradeBusiness(false);
    Mark(*_far);
    _attack->AddAbility<GangAttackActivatedMarker>();
    PlaySeconds(1.1);
    EXPECT_EQ(MarkOf(*_near), nullptr);
    ASSERT_NE(MarkOf(*_far), nullptr);
    // The shot lowers the health of the mark that was already there, so a hit does not need a mark
    // of the attack's own.
    EXPECT_EQ(MarkOf(*_far)->Health(), 8);

    Wreck();
    // Longer than the 2.6 seconds after which the other test finds the attack's own mark gone, so
    // this one has really been left alone.
    PlaySeconds(3);
    EXPECT_NE(MarkOf(*_far), nullptr);
}

}  // namespace
}  // namespace cr
