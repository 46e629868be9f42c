#include "app/input/i_display_data_provider.h"
#include "economy/location/world/location_bounds_ability.h"
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"
#include "world/characters/character.h"

namespace cr {
namespace {

using LocationScenesTest = GameTest;

// Pulled out to the bounce limit on the widest screen the game holds, 3:4, the view still fits inside the bounds, so
// that the camera can keep to them; and cars soon drive in.
TEST_F(LocationScenesTest, EveryLocationLetsTheCameraMoveAndHasTraffic) {
    for (const std::string scene : {"old_quarter", "docks"}) {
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

}  // namespace
}  // namespace cr
