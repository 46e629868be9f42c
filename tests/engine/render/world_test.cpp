#include "engine/gpu/render_target.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_renderer.h"
#include "engine/window/frame_drawer.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class WorldTest : public EngineTest {
protected:
    // Seen from straight above, ten pixels to the metre, with the sun throwing shadows towards +x.
    SceneObject& Show(const std::string& children) {
        Engine::Current().Screen() = {.Width = 100, .Height = 100};
        LoadContent({{"templates/world.jsonc", R"({ "children": [
            { "position": [0, 30, 0], "rotation": [90, 0, 0], "Camera": { "OrthographicSize": 5 } },
            { "rotation": [45, 90, 0], "DirectionalLight": {} },
            { "MeshRenderer": { "Model": { "tile": [20, 20], "color": "#C0C0C0" } } }, )" +
                                                   children + "] }"}});
        return Instantiate(GameContent().Template("world"));
    }

    static int RedAt(Vec3 point) {
        const glm::ivec2 pixel = Vec2(Camera::Main()->WorldToScreenPoint(point));
        return System<FrameDrawer>().Draw().Read().At(pixel.x, 99 - pixel.y)[0];
    }
};

TEST_F(WorldTest, ShadowsFallAwayFromTheSunUntilSwitchedOff) {
    Show(R"({ "MeshRenderer": { "Model": { "box": [2, 3, 2] } } })");
    EXPECT_LT(RedAt({2.5, 0, 0}), RedAt({-2.5, 0, 0}) - 40);
    System<WorldRenderer>().ShadowsEnabled = false;
    System<WorldRenderer>().RenderScale = 0.5f;
    EXPECT_EQ(RedAt({2.5, 0, 0}), RedAt({-2.5, 0, 0}));
}

// Shadows of what has stood still are kept from frame to frame; one that starts to move takes its shadow along, and
// leaves none behind, whether it was kept or not.
TEST_F(WorldTest, AShadowGoesWithWhatMovesAndStaysWithWhatStandsStill) {
    SceneObject& world = Show(R"({ "repeat": 2, "name": "post${i}", "position": [-3, 0, "=$i * 5 - 2.5"],
        "MeshRenderer": { "Model": { "box": [1, 3, 1] } } })");
    const auto isShaded = [](Vec3 point) { return RedAt(point) < RedAt({-4.5f, 0, point.z}) - 40; };
    const auto standStill = [] {
        for (int frame = 0; frame < 200; ++frame) {
            System<FrameDrawer>().Draw();
        }
    };
    Transform& post = world.Find("post1")->GetTransform();
    EXPECT_TRUE(isShaded({-1.5f, 0, 2.5f}));
    for (const float x : {1.0f, -3.0f}) {
        standStill();
        EXPECT_TRUE(isShaded({-1.5f, 0, -2.5f}));
        post.SetPosition({x, 0, 2.5f});
        EXPECT_TRUE(isShaded({x + 1.5f, 0, 2.5f})) << x;
        EXPECT_FALSE(isShaded({-0.5f - x, 0, 2.5f})) << x;
        EXPECT_TRUE(isShaded({-1.5f, 0, -2.5f})) << x;
    }
}

// Where the processor draws, the picture of what stands still is kept and only what moves is drawn over it; every
// frame must look as one drawn whole, at every quality: the mover, its shadow on the still ground, a mover that a
// still roof hides wholly or in part, and a kept model that starts to move. Colours may differ by the rounding of a
// shadow taken off a kept colour rather than drawn with it.
TEST_F(WorldTest, AKeptStillPictureLooksAsAFrameDrawnWhole) {
    SceneObject& world =
        Show(R"({ "name": "post", "position": [-2, 0, -2], "MeshRenderer": { "Model": { "box": [1, 3, 1] } } },
        { "name": "shed", "position": [1.5, 0, 2.5], "MeshRenderer": { "Model": { "box": [2.5, 2, 3] } } },
        { "name": "car", "MeshRenderer": { "Model": { "box": [1.5, 1, 2], "color": "#D04040" } } })");
    ASSERT_TRUE(System<WorldRenderer>().GetGpu().IsSoftware());
    auto& renderer = System<WorldRenderer>();
    Transform& car = world.Find("car")->GetTransform();
    Transform& post = world.Find("post")->GetTransform();
    const auto compare = [&](const std::string& when) {
        const Bitmap kept = System<FrameDrawer>().Draw().Read();
        renderer.KeepsStillPicture = false;
        const Bitmap whole = System<FrameDrawer>().Draw().Read();
        renderer.KeepsStillPicture = true;
        int differing = 0;
        for (size_t i = 0; i < kept.Pixels.size(); ++i) {
            differing += std::abs(kept.Pixels[i] - whole.Pixels[i]) > 2;
        }
        EXPECT_EQ(differing, 0) << when;
    };
    for (int frame = 0; frame < 200; ++frame) {
        car.SetPosition({-3 + frame * 0.02f, 0, 2.5f});
        System<FrameDrawer>().Draw();
    }
    compare("the car moving in under the shed");
    const struct {
        bool Shadows;
        float Scale;
        const char* Name;
    } qualities[] = {{true, 1, "as shipped"}, {false, 1, "without shadows"}, {true, 0.5f, "at half the size"}};
    for (const auto& quality : qualities) {
        renderer.ShadowsEnabled = quality.Shadows;
        renderer.RenderScale = quality.Scale;
        for (const float x : {0.8f, 1.5f, -1.0f}) {
            car.SetPosition({x, 0, 2.5f});
            System<FrameDrawer>().Draw();
            compare(std::string(quality.Name) + ", the car at " + std::to_string(x));
        }
    }
    renderer.ShadowsEnabled = true;
    renderer.RenderScale = 1;
    post.SetPosition({-1, 0, -2});
    compare("the post moved");
    for (int frame = 0; frame < 200; ++frame) {
        System<FrameDrawer>().Draw();
    }
    post.SetPosition({-2, 0, -2});
    compare("both stood still, then the post moved back");
}

TEST_F(WorldTest, AnOverrideTintsOneSlotOfOneRenderer) {
    SceneObject& world = Show(R"({ "repeat": 2, "name": "pair${i}", "position": [0, 0, "=$i * 3"],
        "MeshRenderer": { "Model": { "unlit": true, "children": [
            { "box": [1, 1, 1] }, { "box": [1, 1, 1], "at": [2, 0, 0], "material": 1 } ] } } })");
    world.Find("pair0")->GetComponent<MeshRenderer>()->Overrides(1).SetColor("_Color", Color::Black());
    EXPECT_EQ(RedAt({2, 1, 0}), 0);
    EXPECT_EQ(RedAt({0, 1, 0}), 255);
    EXPECT_EQ(RedAt({2, 1, 3}), 255);
}

TEST_F(WorldTest, ARayThroughAPointsPixelMeetsThePoint) {
    Show(R"({ "position": [-9, 12, -9], "rotation": [40, 45, 0], "Camera": { "OrthographicSize": 8 } })");
    const Vec3 point(3, 0, -1);
    const Ray ray = Camera::Main()->ScreenPointToRay(Camera::Main()->WorldToScreenPoint(point));
    EXPECT_LT(glm::distance(ray.GetPoint(*Plane().Raycast(ray)), point), 0.001f);
}

TEST_F(WorldTest, ParticlesOutliveTheirEmission) {
    auto& sparks = *Show(R"({ "ParticleSystem": { "Burst": 5, "Loop": true, "Lifetime": 0.5 } })")
                        .GetComponentInChildren<ParticleSystem>();
    sparks.Stop();
    Wait(0.3);
    EXPECT_EQ(sparks.Particles().size(), 5u);
    EXPECT_FALSE(sparks.IsStopped());
    Wait(0.3);
    EXPECT_TRUE(sparks.IsStopped());
}

TEST_F(WorldTest, ModelsDropBuriedFacesAndRefuseMistakes) {
    const auto read = [](std::string_view text) { return ModelRef::FromJson(Json::Parse(text)); };
    EXPECT_EQ(read(R"({ "box": [1, 1, 1], "at": [0.5, 0, 0], "mirror": "x" })").GetMesh().Faces.size(), 10u);
    for (const char* text : {R"({ "box": [1, 1, 1], "colour": "#FFFFFF" })", R"({ "box": [1, 0, 1] })",
                             R"({ "text": "#1" })", R"({ "box": [1, 1, 1], "material": 4 })"}) {
        EXPECT_THROW(read(text), ContentError) << text;
    }
}

}  // namespace
}  // namespace cr
