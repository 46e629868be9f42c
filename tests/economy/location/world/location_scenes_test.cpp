#include <array>

#include "app/input/i_display_data_provider.h"
#include "app/scenes/scene_config.h"
#include "economy/business/business.h"
#include "economy/location/location_config.h"
#include "economy/location/location_list.h"
#include "economy/location/location_unit.h"
#include "economy/location/world/location_bounds_ability.h"
#include "economy/location/world/location_dynamic_environment_ability.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "meta/heroes/hero_item.h"
#include "support/game_test.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"
#include "world/characters/character.h"

namespace cr {
namespace {

// Each location's scene, loaded on a game of its own, as the move from one location to the next starts one.
class LocationScenesTest : public GameTest, public testing::WithParamInterface<const char*> {};

// Pulled out to the bounce limit on the widest screen the game holds, 3:4, the view still fits inside the bounds, so
// that the camera can keep to them; and cars soon drive in.
TEST_P(LocationScenesTest, LetsTheCameraMoveAndHasTraffic) {
    {
        const std::string scene = GetParam();
        Scenes().LoadNow(scene);
        Play(2);
        auto& calculator = *Scenes().FindComponent<CameraCalculatorAbility>();
        ASSERT_TRUE(calculator.IsReady()) << scene;
        const CameraConfig& config = *calculator.Unit().CameraConfig;
        calculator.CurrentZoom = config.MaxZoomBounceBorder;
        PlaySeconds(1);
        ASSERT_NEAR(calculator.Unit().Camera->OrthographicSize, config.MaxZoomBounceBorder, 0.01f);
        const auto& display = Service<IDisplayDataProvider>();
        const float widest = calculator.ViewBoundsWidth() * (3.0f / 4) * display.Height() / display.Width();
        EXPECT_LT(widest, calculator.MainBoundsWidth()) << scene;
        EXPECT_LT(calculator.ViewBoundsHeight(), calculator.MainBoundsHeight()) << scene;

        PlaySeconds(10);
        EXPECT_GE(Scenes().FindComponents<Character>().size(), 4) << scene;
    }
}

// Outside the first location the heroes' levels are held to the level of one business, so that business stands in
// every location's scene, and each location has the ten businesses or more that its quests lead through.
TEST_P(LocationScenesTest, HoldsTheHomeThatLimitsHeroLevels) {
    const BusinessConfig* home = GameContent().Get<DefaultHeroItemConfig>("default_hero").HomeConfig;
    const LocationList& list = GameContent().Get<LocationList>("list");
    ASSERT_EQ(list.LocationConfigs.size(), 3u);
    for (const LocationConfig* location : list.LocationConfigs) {
        const std::string scene(location->SceneConfig->MainScene);
        if (scene != GetParam()) {
            continue;
        }
        Scenes().LoadNow(scene);
        Play(1);
        std::vector<const BusinessConfig*> configs;
        for (const Business* business : Scenes().FindComponents<Business>()) {
            configs.push_back(business->BusinessConfig);
        }
        EXPECT_EQ(std::ranges::count(configs, home), 1) << scene;
        EXPECT_GE(configs.size(), location->Index == 0 ? 8u : 10u) << scene;
    }
}

// The citizens who walk, stand and sit in the streets, and the cars: a squad battle switches off the location's
// traffic, and every one of them must then be gone, wherever the scene put them; after the battle they come back.
TEST_P(LocationScenesTest, FillsTheStreetsAndClearsThemForABattle) {
    const auto inTheStreets = [] {
        int count = 0;
        for (const char* parent : {"people", "cars"}) {
            for (const SceneObject* child : Scenes().FindObject(parent)->Children()) {
                count += child->IsBeingDestroyed() ? 0 : 1;
            }
        }
        return count;
    };
    Scenes().LoadNow(GetParam());
    PlaySeconds(60);
    EXPECT_GE(inTheStreets(), 100) << GetParam();

    auto& location = *Scenes().FindComponent<LocationUnit>();
    const Object* battle = &location;  // stands in for the battle, which holds the traffic off by itself
    for (auto* environment : location.GetAbilities<LocationDynamicEnvironmentAbility>()) {
        environment->AddDeactivator(battle);
    }
    PlaySeconds(1);
    EXPECT_EQ(inTheStreets(), 0) << GetParam();
    PlaySeconds(20);
    EXPECT_EQ(inTheStreets(), 0) << "none come while the battle is on";

    for (auto* environment : location.GetAbilities<LocationDynamicEnvironmentAbility>()) {
        environment->RemoveDeactivator(battle);
    }
    PlaySeconds(30);
    EXPECT_GE(inTheStreets(), 40) << GetParam();
}

// The cars of the traffic keep their distance: none runs into another, where lanes cross, where a turning car joins a
// lane, or from behind, at any moment of two minutes, before and after a squad battle has held the traffic off for a
// while. A car's footprint is that of the longest, the van with its bumpers, and of the running boards across.
TEST_P(LocationScenesTest, KeepsItsCarsApart) {
    constexpr float HalfLength = 2.45f;
    constexpr float HalfWidth = 1.0f;
    struct Footprint {
        Vec2 Centre;
        Vec2 Ahead;
        Vec2 Across;
    };
    // Two rectangles are apart when one of their four sides' directions separates them.
    const auto apart = [](const Footprint& a, const Footprint& b) {
        const auto reach = [](const Footprint& car, Vec2 axis) {
            return HalfLength * std::abs(glm::dot(car.Ahead, axis)) + HalfWidth * std::abs(glm::dot(car.Across, axis));
        };
        return std::ranges::any_of(std::array{a.Ahead, a.Across, b.Ahead, b.Across}, [&](Vec2 axis) {
            return std::abs(glm::dot(b.Centre - a.Centre, axis)) > reach(a, axis) + reach(b, axis);
        });
    };
    Scenes().LoadNow(GetParam());
    PlaySeconds(30);
    int checked = 0;
    auto& location = *Scenes().FindComponent<LocationUnit>();
    const Object* battle = &location;
    for (int frame = 0; frame < 120 * 60; frame += 2) {
        if (frame == 60 * 60) {
            for (auto* environment : location.GetAbilities<LocationDynamicEnvironmentAbility>()) {
                environment->AddDeactivator(battle);
            }
            PlaySeconds(7.3);
            for (auto* environment : location.GetAbilities<LocationDynamicEnvironmentAbility>()) {
                environment->RemoveDeactivator(battle);
            }
        }
        Play(2);
        std::vector<Footprint> cars;
        for (const SceneObject* child : Scenes().FindObject("cars")->Children()) {
            if (child->IsBeingDestroyed()) {
                continue;
            }
            const Transform& transform = child->GetTransform();
            const Vec3 forward = transform.Forward();
            const Vec2 ahead = Normalized(Vec2(forward.x, forward.z));
            cars.push_back({{transform.Position().x, transform.Position().z}, ahead, {ahead.y, -ahead.x}});
        }
        for (size_t i = 0; i < cars.size(); ++i) {
            for (size_t j = i + 1; j < cars.size(); ++j) {
                ++checked;
                ASSERT_TRUE(apart(cars[i], cars[j]))
                    << GetParam() << ": two cars meet at (" << cars[i].Centre.x << ", " << cars[i].Centre.y << ") and ("
                    << cars[j].Centre.x << ", " << cars[j].Centre.y << "), " << frame / 60.0 << " s on";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// Whether a face of the renderer's model lies along the ray, the way a wall stands between a passer-by and the eye.
bool Hides(const MeshRenderer& renderer, const Ray& ray) {
    if (!renderer.Model || !renderer.WorldBounds().Raycast(ray)) {
        return false;
    }
    const Mat4 toLocal = glm::inverse(renderer.GetObject().GetTransform().LocalToWorld());
    const Vec3 origin = toLocal * Vec4(ray.Origin, 1);
    const Vec3 direction = toLocal * Vec4(ray.Direction, 0);
    const Mesh& mesh = renderer.Model.GetMesh();
    return std::ranges::any_of(mesh.Faces, [&](const MeshFace& face) {
        const float along = glm::dot(face.Normal, direction);
        const float distance = along == 0 ? -1 : glm::dot(face.Normal, face.Center - origin) / along;
        if (distance <= 0.01f || face.Look.IsHalo) {
            return false;
        }
        const Vec3 point = origin + direction * distance;
        const auto corners = mesh.CornersOf(face);
        int left = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 a = corners[i].Position;
            const Vec3 b = corners[(i + 1) % corners.size()].Position;
            left += glm::dot(glm::cross(b - a, point - a), face.Normal) >= 0 ? 1 : 0;
        }
        return left == 0 || left == static_cast<int>(corners.size());
    });
}

// The first view, at its own zoom, is a busy street on the narrowest phone as on the widest: in the part of the screen
// that the HUD leaves clear (above the quest bar and the buttons, below the counters), and not behind a building, a
// tower or a tree, at least twenty citizens and five cars show at every moment. The moments fall at eight points spread
// over the four seconds in which the traffic's pattern comes round.
TEST_P(LocationScenesTest, ShowsACrowdInTheFirstViewAtEverySize) {
    const auto inSight = [](const char* parent) {
        const Camera& camera = *Camera::Main();
        const Vec3 back = -camera.GetTransform().Forward();
        const auto renderers = Scenes().FindComponents<MeshRenderer>();
        int count = 0;
        for (const SceneObject* child : Scenes().FindObject(parent)->Children()) {
            const Vec3 chest = child->GetTransform().Position() + Vec3(0, 1.1f, 0);
            const Vec3 point = camera.WorldToViewportPoint(chest);
            const bool clear = point.x > 0 && point.x < 1 && point.y > 240.0f / 960 && point.y < 1 - 60.0f / 960;
            const bool hidden =
                clear && std::ranges::any_of(renderers, [&](const MeshRenderer* renderer) {
                    return !renderer->GetObject().GetComponentInParent<Character>() && Hides(*renderer, {chest, back});
                });
            count += clear && !hidden && !child->IsBeingDestroyed() ? 1 : 0;
        }
        return count;
    };
    Scenes().LoadNow(GetParam());
    PlaySeconds(60);
    const std::array widths{412, 540, 720};
    const int moments = 8;
    for (int moment = 0; moment < moments; ++moment) {
        for (size_t size = 0; size < widths.size(); ++size) {
            Engine::Current().Screen() = {.Width = widths[size], .Height = 960};
            Play(1);
            EXPECT_GE(inSight("people"), 20)
                << GetParam() << " at " << widths[size] << " wide, " << moment * 2.25 << " s on";
            EXPECT_GE(inSight("cars"), 5)
                << GetParam() << " at " << widths[size] << " wide, " << moment * 2.25 << " s on";
        }
        PlaySeconds(2.25);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationScenesTest, testing::Values("old_quarter", "docks", "downtown"));

}  // namespace
}  // namespace cr
