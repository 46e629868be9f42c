/*
 * Builds streets out of JSON text, loads each as a scene of its own and checks how a location
 * behaves in the world: the corners of its bounds, the content it refuses to load, the routes cars
 * take between way points, and the change between day and night. Square and Ways produce the text
 * for way points and navigation, which the tests join to a location and hand to LoadStreet. That
 * call loads the scene at once, so bad content throws there and listeners can only be added
 * afterwards.
 */
#include "economy/location/world/location_world_test.h"

#include "economy/location/world/car_way_point.h"
#include "economy/location/world/location_bounds_ability.h"
#include "economy/location/world/location_day_night_ability.h"
#include "economy/location/world/location_navigation_ability.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"

namespace cr {
namespace {

// Turning a point leaves rounding errors, so two points count as equal when they lie less than
// 0.01 apart.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

// The parse result is dereferenced as it comes, so the text must be a colour that Parse accepts.
Color Hex(std::string_view text) {
    return *Color::Parse(text);
}

// Four points a, b, c, d at the corners of a square of 10 m, each leading on to those in its entry of `edges`.
std::string Square(const std::array<std::string, 4>& edges) {
    std::string points;
    for (int i = 0; i < 4; ++i) {
        // a is at (0, 0), b at (10, 0), c at (10, 10) and d at (0, 10). Neighbours in the letter
        // order are 10 m apart and opposite corners about 14.1 m, which decides what counts as
        // nearest in the route cases.
        const int x = i == 1 || i == 2 ? 10 : 0;
        const int z = i >= 2 ? 10 : 0;
        points += std::string(i ? ", " : "") + R"({ "name": ")" + "abcd"[i] + R"(", "position": [)" +
                  std::to_string(x) + ", 0, " + std::to_string(z) +
                  R"(], "CarWayPoint": { "PossiblePathWayPoints": [)" + edges[i] + "] } }";
    }
    return R"({ "name": "lanes", "children": [ )" + points + " ] }";
}

// Patrol points run through a to d and start over after the fourth, while every leave point is a.
// Ways(2, 1) patrols lanes/a and lanes/b and leaves by lanes/a; a smaller count gives the cases
// that must be refused.
std::string Ways(int patrolPoints, int leavePoints) {
    std::string patrol;
    std::string leave;
    for (int i = 0; i < patrolPoints; ++i) {
        patrol += std::string(i ? ", " : "") + "\"lanes/" + "abcd"[i % 4] + "\"";
    }
    for (int i = 0; i < leavePoints; ++i) {
        leave += std::string(i ? ", " : "") + "\"lanes/a\"";
    }
    return R"({ "name": "ways", "LocationNavigationAbility": { "PatrolWayPoints": [)" + patrol +
           R"(], "LeaveWayPoints": [)" + leave + R"(], "CarWayPoints": ["a", "b", "c", "d"] } })";
}

// Each corner leads to both of its neighbours, so every corner can be reached from every other.
const std::array<std::string, 4> RoundBothWays{R"("b", "d")", R"("c", "a")", R"("d", "b")", R"("a", "c")"};

TEST_F(LocationWorldTest, TheCornersOfATurnedLocationAreItsOwnCornersTurnedAndAMaximumBelowItsMinimumIsRaised) {
    LoadStreet(
        Location(R"({ "name": "bounds", "LocationBoundsAbility": { "XMin": -10, "XMax": 20, "ZMin": -5, "ZMax": 30 } },
                           { "name": "narrow", "LocationBoundsAbility": { "XMin": 4, "XMax": -4, "ZMin": 0, "ZMax": 2 } })",
                 R"("position": [100, 0, 0], "rotation": [0, 90, 0],)"));
    Step();
    const auto& bounds = *Scenes().FindObject("bounds")->GetComponent<LocationBoundsAbility>();
    // A yaw of 90 takes local (x, z) to (z, -x).
    EXPECT_THAT(bounds.LT(), Near(Vec3(130, 0, 10)));
    // Local (-10, -5) turns to (-5, 10), and the location's 100 along x makes it (95, 10).
    EXPECT_THAT(bounds.LB(), Near(Vec3(95, 0, 10)));
    EXPECT_THAT(bounds.RT(), Near(Vec3(130, 0, -20)));
    EXPECT_THAT(bounds.RB(), Near(Vec3(95, 0, -20)));
    EXPECT_EQ(Scenes().FindObject("narrow")->GetComponent<LocationBoundsAbility>()->XMax(), 4);
}

TEST_F(LocationWorldTest, ContentThatLeavesPeopleOrCarsWithNowhereToGoIsRefused) {
    const std::string soundBounds = R"({ "LocationBoundsAbility": { "XMin": -1, "XMax": 1, "ZMin": -1, "ZMax": 1 } })";
    struct Case {
        std::string Name;
        std::string Abilities;
        std::array<std::string, 4> Edges;
        bool IsRefused;
    };
    for (const auto& [name, abilities, edges, isRefused] : {
             // The first case must load, which shows that a refusal comes from the one thing each
             // later case spoils. The bounds case has z from 1 to 2, which leaves out z = 0, where
             // the sound one has -1 to 1.
             Case{"sound", soundBounds + ", " + Ways(2, 1), RoundBothWays, false},
             Case{"bounds off the middle line",
                  R"({ "LocationBoundsAbility": { "XMin": -1, "XMax": 1, "ZMin": 1, "ZMax": 2 } })", RoundBothWays,
                  true},
             Case{"one patrol point", Ways(1, 1), RoundBothWays, true},
             Case{"no leave point", Ways(2, 0), RoundBothWays, true},
             Case{"a point that leads nowhere", Ways(2, 1), {R"("b")", R"("c")", R"("d")", ""}, true},
             // On the way to d, a and c are nearer than b, and each leads on through b: the walk goes to and fro.
             Case{"a walk that circles", Ways(2, 1), {R"("c", "b")", R"("d")", R"("a", "b")", R"("a")"}, true},
         }) {
        // The old engine goes before the new one is built; the assignment alone would construct
        // the second while the first still lived. Each case then registers the same file paths in
        // an engine that has none of them yet.
        _engine.reset();
        _engine = std::make_unique<Engine>(_host);
        // The binding made in the fixture's constructor belonged to the engine just destroyed.
        _engine->Services().Bind<ObjectCreator>();
        if (isRefused) {
            EXPECT_THROW(LoadStreet(Location(abilities) + ", " + Square(edges)), ContentError) << name;
        } else {
            EXPECT_NO_THROW(LoadStreet(Location(abilities) + ", " + Square(edges))) << name;
        }
    }
}

TEST_F(LocationWorldTest, ACarRouteTakesTheNearestNextPointThatLeadsOnAndStopsWhereNoneDoes) {
    LoadStreet(Square({R"("b", "d")", R"("c")", R"("b")", R"("c")"}));
    const auto point = [](std::string_view name) { return Scenes().FindObject(name)->GetComponent<CarWayPoint>(); };
    const auto names = [](const std::vector<const CarWayPoint*>& route) {
        std::string text;
        for (const CarWayPoint* step : route) {
            text += step->GetObject().Name();
        }
        return text;
    };
    // b and d are as near c; b comes first in a's list.
    EXPECT_EQ(names(CarWayPoint::Route(*point("a"), *point("c"))), "abc");
    EXPECT_EQ(names(CarWayPoint::Route(*point("a"), *point("d"))), "ad");
    // No point lists a, so c, the only way on from b, does not lead there either. The route stays
    // at its start instead of going round between b and c.
    EXPECT_EQ(names(CarWayPoint::Route(*point("b"), *point("a"))), "b");
    EXPECT_EQ(names(CarWayPoint::Route(*point("c"), *point("c"))), "c");
}

TEST_F(LocationWorldTest, TheDayComesAsTheLocationStartsAndTheCheatBringsTheNightOverTheTransition) {
    LoadStreet(Location(R"({ "name": "dayNight", "LocationDayNightAbility": { "DirectionLight": "sun", "IsDay": false,
                               "TransitionDuration": 2, "Materials": ["tinted"], "DayMaterialsColor": "#FFFFFF",
                               "DaySettings": { "LightColor": "#FFEEDD", "LightRotation": [50, 0, 0] },
                               "NightSettings": { "LightColor": "#223366", "LightRotation": [60, 90, 0] },
                               "NightMaterialsColors": { "tinted": "#8080FF" } } })") +
                   R"(, { "name": "sun", "rotation": [60, 90, 0], "DirectionalLight": { "Color": "#223366" } })",
               {{"materials/tinted.jsonc", R"({ "$type": "Material", "Colors": { "_TintColor": "#8080FF" } })"}});
    auto& ability = Get<LocationDayNightAbility>();
    const auto& sun = Get<DirectionalLight>();
    const auto& material = GameContent().Get<Material>("tinted");
    std::vector<bool> changes;
    // The location has already turned to day during the load, so that first change is not among
    // those recorded here.
    ability.ChangeDayAction.AddListener(&ability, [&](bool isDay) { changes.push_back(isDay); });

    EXPECT_TRUE(ability.IsDay);
    // IsDay switches at once, but the light still has the two seconds of the transition to go.
    EXPECT_NE(sun.Color, Hex("#FFEEDD"));
    Wait(2);
    EXPECT_EQ(sun.Color, Hex("#FFEEDD"));
    EXPECT_LT(AngleBetween(sun.GetTransform().Rotation(), Euler(50, 0, 0)), 0.1f);
    EXPECT_EQ(material.GetColor("_TintColor"), Color::White());

    ability.CheatChangeDayNight(false);
    EXPECT_FALSE(ability.IsDay);
    Wait(1);
    ability.CheatChangeDayNight(true);
    // The night was only halfway when the day was called back. Had its transition kept running, it
    // would have a second left in this wait and would work against the day's colours.
    Wait(2);
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
    EXPECT_EQ(sun.Color, Hex("#FFEEDD")) << "the night gave way to the day";
    ability.CheatChangeDayNight(false);
    Wait(2);
    EXPECT_EQ(sun.Color, Hex("#223366"));
    EXPECT_LT(AngleBetween(sun.GetTransform().Rotation(), Euler(60, 90, 0)), 0.1f);
    EXPECT_EQ(material.GetColor("_TintColor"), Hex("#8080FF"));
}

}  // namespace
}  // namespace cr
