/*
 * Runs a whole scene from the project's content, walking its people, drawing it and clicking in
 * it. The fixture loads the content folders and then the scene, and steps once before a test looks
 * for components. One test measures movement and drawing cost without a window; the other opens a
 * real window and is driven by an outside process.
 */
#include <thread>

#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/gpu/gpu.h"
#include "engine/gpu/render_target.h"
#include "engine/host/files.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/world_renderer.h"
#include "engine/window/frame_drawer.h"
#include "engine/window/game_window.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class StreetCornerTest : public EngineTest {
protected:
    StreetCornerTest() {
        GameContent().AddFolder(ProjectRoot() / "content");
        GameContent().AddFolder(ProjectRoot() / "tests/fixtures");
        GameContent().Load();
        Scenes().LoadNow("street_corner");
        Step();
    }
};

TEST_F(StreetCornerTest, PeopleWalkAndTheViewStaysWithinItsBudget) {
    const std::vector<NavAgent*> walkers = Scenes().FindComponents<NavAgent>();
    for (NavAgent* walker : walkers) {
        walker->SetDestination({0, 0.15f, -10});
        walker->GetComponent<Animator>()->SetFloat("Speed", 0.5f);
    }
    // Using at() makes a scene without walkers fail with an exception here, before the unchecked
    // index below.
    const Vec3 start = walkers.at(0)->GetTransform().Position();
    Wait(1.2);
    EXPECT_GT(glm::distance(walkers[0]->GetTransform().Position(), start), 1);

    const Bitmap picture = System<FrameDrawer>().Draw().Read();
    EXPECT_LE(System<WorldRenderer>().GetGpu().Stats.DrawCalls, 100);
    // The draw count and the triangles are read after Draw, which produces them. The lower bound
    // catches a view that is nearly empty and so within budget for the wrong reason.
    EXPECT_THAT(System<WorldRenderer>().TriangleCount(), testing::AllOf(testing::Gt(1000), testing::Le(30000)));

    System<WorldRenderer>().ShadowsEnabled = false;
    // No time passes between the two draws, so nobody has moved and the difference in pixels comes
    // from the shadows.
    EXPECT_TRUE(System<FrameDrawer>().Draw().Read().Pixels != picture.Pixels);
}

// Needs a display of its own, which tests/play/real_window.sh provides.
TEST_F(StreetCornerTest, DISABLED_ARealClickPressesAButton) {
    Button& button = *Scenes().FindObject("button")->GetComponent<Button>();
    int clicks = 0;
    button.Clicked.AddListener(&button, [&] {
        ++clicks;
        _engine->RequestQuit();
    });
    GameWindow window(*_engine, "Street corner");
    const Vec2 centre = button.GetComponent<RectTransform>()->ScreenCenter();
    // The y is turned over because xdotool counts from the top of the window: on a screen 720
    // high, a centre at 100 is clicked at 620.
    const std::string click = Format(
        "xdotool search --sync --onlyvisible --name 'Street corner' mousemove --window %1 {0} {1} sleep 1 click 1",
        RoundToInt(centre.x), _engine->Screen().Height - RoundToInt(centre.y));
    // Run occupies this thread until the button's listener asks to quit, so the click is sent from
    // another one. The jthread is joined when it goes out of scope, before the window and the
    // string it refers to are destroyed.
    const std::jthread pointer([&] { EXPECT_EQ(std::system(click.c_str()), 0); });
    window.Run();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace cr
