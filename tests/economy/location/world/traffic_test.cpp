/*
 * Checks the cars that a location sends along a street by itself: how often they come, how they
 * drive, and how enemies or a battle clear them away. SetUp loads a street with a car template
 * whose behaviour destroys the car at the end of its path, and the tests then let time pass and
 * count the children of the "cars" object. The timings build on each other: a car comes at the
 * start and then every 2 s, up to three at once, and the fade takes longer than 0.25 s but is over
 * within 0.55 s.
 */
#include "app/materials/material_property_modifier.h"
#include "economy/location/world/location_dynamic_environment_ability.h"
#include "economy/location/world/location_world_test.h"
#include "engine/render/renderer.h"
#include "world/characters/attack/selection_ability.h"

namespace cr {
namespace {

// A street 40 m long along x, and cars that drive it at 2 m/s, so that they are on it for 20 s.
class TrafficTest : public LocationWorldTest {
protected:
    // Both ends of RandomSpawnTime are 2, which takes the chance out of the pauses and lets the
    // tests rely on exact times.
    void SetUp() override {
        LoadStreet(Location(R"({ "name": "traffic", "LocationDynamicEnvironmentAbility": { "CarsPrefabs": ["@car"],
                            "MaxInstances": 3, "RandomSpawnTime": [2, 2], "MoveStatConfig": "speed",
                            "CarsParent": "cars", "Waypoints": ["start", "end"], "EnemyGroup": "enemies" } })") +
                       R"(, { "name": "start", "rotation": [0, 90, 0] }, { "name": "end", "position": [40, 0, 0] },
                   { "name": "cars" })",
                   {{"configs/world.jsonc", R"({ "$assets": { "speed": { "$type": "StatConfig" },
                  "enemies": { "$type": "CharactersGroup" }, "color": { "$type": "PropertyModifierType" } } })"},
                    {"materials/default.jsonc", R"({ "$type": "Material", "Colors": { "_Color": "#FFFFFF" } })"},
                    {"templates/car.jsonc", R"({ "Character": {}, "children": [
                  { "name": "stats", "StatsContainerAbility": {}, "StatElement": { "Config": "speed", "Stat": { "BaseValue": 2 } } },
                  { "name": "rotate", "RotateAbility": {} },
                  { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "speed" } },
                  { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                      { "name": "drive", "MoveAlongPathBehaviour": { "SetPositionOnStart": true, "Reactions": [".:DestroyBehaviourReaction"] },
                        "DestroyBehaviourReaction": { "ReactionType": "OnComplete" } } ] },
                  { "name": "body", "MeshRenderer": { "Model": { "box": 1 } }, "MaterialPropertyColorModifier": { "Type": "color" } } ] })"},
                    {"templates/enemy.jsonc", R"({ "Character": { "Group": "enemies" },
                  "children": [ { "name": "selectable", "SelectableAbility": {} } ] })"}});
    }

    // A destroyed car can still be listed among the children for a while, so those on their way
    // out are not counted.
    static std::vector<Character*> Cars() {
        std::vector<Character*> cars;
        for (SceneObject* car : Scenes().FindObject("cars")->Children()) {
            if (!car->IsBeingDestroyed()) {
                cars.push_back(car->GetComponent<Character>());
            }
        }
        return cars;
    }
    // Reads the colour set on this car's renderer, not the one in the material that all cars
    // share.
    static float AlphaOf(const Character& car) {
        return car.GetObject().Find("body")->GetComponent<Renderer>()->Overrides(0).GetColor("_Color").a;
    }
    static Character& AddEnemy() { return Instantiate(*GameContent().Template("enemy").GetComponent<Character>()); }
    static LocationDynamicEnvironmentAbility& Traffic() { return Get<LocationDynamicEnvironmentAbility>(); }
};

TEST_F(TrafficTest, CarsComeOnePauseApartUpToTheMostAndOneFollowsAsSoonAsAPlaceFrees) {
    Step();
    EXPECT_EQ(Cars().size(), 1);
    Wait(2.05);
    EXPECT_EQ(Cars().size(), 2);
    // Cars came at 0, 2 and 4 s. The fourth would be due at 6 s, but the limit of three holds it
    // back.
    Wait(4);
    EXPECT_EQ(Cars().size(), 3);
    Cars().front()->DestroyCharacter();
    // The pause ran out while the street was full, so the free place is taken without waiting
    // another 2 s.
    Step(2);
    EXPECT_EQ(Cars().size(), 3);
}

TEST_F(TrafficTest, ACarDrivesItsRouteFacingAlongItAndIsGoneAtItsEnd) {
    Step(2);
    Character& car = *Cars().front();
    EXPECT_LT(glm::distance(car.GetTransform().Forward(), Vec3(1, 0, 0)), 0.01f);
    Wait(10);
    // Ten seconds at 2 m/s make 20 m; the 0.2 m of tolerance is a tenth of a second of driving.
    EXPECT_NEAR(car.Position().x, 20, 0.2f);
    EXPECT_NEAR(car.Position().z, 0, 0.01f);
    Wait(10.5);
    EXPECT_EQ(Scenes().FindObject("cars")->Children().size(), 3) << "only the two that came later";
}

TEST_F(TrafficTest, EnemiesFadeTheCarsAwayAndTrafficComesBackWhenTheyHaveGone) {
    Wait(2.05);
    ASSERT_EQ(Cars().size(), 2);
    Character& enemy = AddEnemy();
    Wait(0.25);
    EXPECT_THAT(AlphaOf(*Cars().front()), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Wait(0.3);
    EXPECT_TRUE(Cars().empty());
    Wait(5);
    EXPECT_TRUE(Cars().empty()) << "no traffic while enemies are about";

    // The timer stood still while the cars were away.
    DestroyObjectOf(&enemy);
    // The last car came at 2 s and the enemy at 2.05 s, so the timer holds about 0.05 and the next
    // car is due some 1.95 s from now: not yet after 1.5 s, but there after 2.5 s.
    Wait(1.5);
    EXPECT_TRUE(Cars().empty());
    Wait(1);
    EXPECT_EQ(Cars().size(), 1);
}

TEST_F(TrafficTest, EnemiesThatComeAndGoWithinTheFadeLeaveTheDimmedCarsDriving) {
    Wait(2.05);
    Character& enemy = AddEnemy();
    Wait(0.25);
    DestroyObjectOf(&enemy);
    Step();
    const float alpha = AlphaOf(*Cars().front());
    Wait(2.5);
    ASSERT_EQ(Cars().size(), 3);
    EXPECT_LT(alpha, 1);
    EXPECT_EQ(AlphaOf(*Cars().front()), alpha);
    // After some 4.8 s the first car is near 9.6 m. Had it stopped when the fade began, it would
    // stand at about 4 m.
    EXPECT_GT(Cars().front()->Position().x, 8);
}

// The last car came at 2 s; when the battle ends at 10.5 s the timer stands at 0.5, and the next comes 1.5 s later.
TEST_F(TrafficTest, ABattleTakesTheCarsAwayAndTheTimerGoesOnFromWhereItStood) {
    Wait(2.5);
    // The ability itself serves as the deactivator, and the same one is handed back below to end
    // the battle.
    Traffic().Unit().AddDeactivator(&Traffic());
    Wait(0.6);
    EXPECT_TRUE(Cars().empty());
    Wait(8);
    Traffic().Unit().RemoveDeactivator(&Traffic());
    // 1.4 s falls just short of the 1.5 s left on the timer, and the 0.2 s after it goes just
    // past.
    Wait(1.4);
    EXPECT_TRUE(Cars().empty());
    Wait(0.2);
    EXPECT_EQ(Cars().size(), 1);
}

}  // namespace
}  // namespace cr
