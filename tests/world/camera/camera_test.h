/*
 * Sets up tests that drive the world camera by touch and read back where it ends up. The
 * constructor binds the services, LoadCity writes the content and opens the scene, and the touch
 * helpers queue input and step the engine, so that one event is handled before the next is queued.
 * The readers look the camera up anew on each call: they follow a reload, but need a scene that
 * holds a camera.
 */
#pragma once

#include "app/audio/audio_manager.h"
#include "app/input/display_data_provider.h"
#include "app/input/input_managers.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/filters/unit_manager.h"
#include "support/engine_test.h"
#include "ui/root/ui_raycast_manager.h"
#include "world/camera/camera_calculator_ability.h"
#include "world/camera/camera_config.h"
#include "world/camera/camera_states.h"
#include "world/camera/i_location_bounds.h"
#include "world/game_unit/game_unit.h"
#include "world/taps/tap_raycaster.h"

namespace cr {

// The rectangle of a location in these tests, on the object that carries it.
class TestLocationBounds : public Ability<GameUnit>, public ILocationBounds {
    REFLECTED(TestLocationBounds, Ability<GameUnit>)

public:
    // The rectangle is measured in this object's own frame. The bounds object has no rotation of
    // its own and takes the 45 degrees from the location above it.
    const Transform& BoundsFrame() const override { return GetTransform(); }
    float XMin() const override { return _xMin; }
    float XMax() const override { return _xMax; }
    float ZMin() const override { return _zMin; }
    float ZMax() const override { return _zMax; }

private:
    float _xMin = 0;
    float _xMax = 0;
    float _zMin = 0;
    float _zMax = 0;
};

// Points within a centimetre.
MATCHER_P(Near, expected, "") {
    // The whole distance counts, not each axis: 0.006 off on two axes is about 0.0085 and passes,
    // while 0.008 off on two is about 0.0113 and fails.
    return glm::distance(arg, expected) < 0.01f;
}

// A location of 100 by 160 metres, turned 45 degrees, with the camera at its middle, on a screen of 540 by 960.
// The camera closes on its targets within a frame, so that every move shows at once.
class CameraTest : public EngineTest {
protected:
    // The eye stands 10 up and 10 back from the root and looks down at 45 degrees, so its middle
    // ray meets the ground at the root's position. The default for returnPosition lets the bare
    // scene leave it out, while the city scene passes its own.
    static constexpr const char* CameraTemplate = R"({ "params": { "returnPosition": false },
        "CameraUnit": { "Camera": "eye:Camera", "CameraConfig": "camera" },
        "children": [
            { "name": "eye", "position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": { "OrthographicSize": 1, "Far": 100 } },
            { "name": "calculator", "CameraCalculatorAbility": {} }, { "name": "move", "CameraMoveAbility": {} },
            { "name": "zoom", "CameraZoomAbility": {} }, { "name": "active", "CameraActiveAbility": {} },
            { "name": "focus", "CameraFocusAbility": { "returnPosition": "$returnPosition" } },
            { "name": "follow", "CameraFollowAbility": {} }, { "name": "lock", "CameraLockAbility": {} },
            { "name": "states", "CameraStateMachine": {} },
            { "name": "idle", "CameraIdleState": { "abilities": ["move"] } },
            { "name": "drag", "CameraDragState": { "abilities": ["move"] } },
            { "name": "pinch", "CameraZoomState": { "abilities": ["zoom"] } } ] })";

    // The flag is only stored here. It reaches the camera when LoadCity writes it into the scene
    // text, so it has to be set before that call.
    explicit CameraTest(bool returnPosition = false) {
        _engine->Services().Bind<PCInputManager>();
        _engine->Services().Bind<DisplayDataProvider>();
        _engine->Services().Bind<UnitManager>();
        _engine->Services().Bind<AudioSourcePool>();
        _engine->Services().Bind<AudioManager>().Initialize();
        _engine->Services().Bind<UIRaycastManager>();
        _engine->Services().Bind<TapRaycaster>();
        _returnPosition = returnPosition;
    }

    // The scene "city" holds the location, the camera and whatever the test adds.
    void LoadCity(const std::string& more = "",
                  std::initializer_list<std::pair<std::string_view, std::string>> files = {}) {
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        // The extra text lands right after the camera's entry in the children array, so it must
        // begin with a comma unless it is empty. Tests lean on the numbers in the config:
        // WorldTapsTest waits 1 second for a focus of 0.5 and then expects the zoom of 6 given as
        // MinFocusZoom.
        LoadContent(
            {{"configs/camera.jsonc", R"({ "$type": "CameraConfig", "MoveSensitivity": 1, "ZoomSensitivity": 0.1,
                         "Attenuation": 0.5, "FocusDuration": 0.5, "ZoomBorder": 8, "MinZoom": 4, "MinFocusZoom": 6,
                         "MaxZoom": 10, "MaxZoomBounceSpeed": 1, "MaxZoomBounceBorder": 14,
                         "ZoomInterpolationSpeed": 60, "DragInterpolationSpeed": 60,
                         "FollowMoveSpeed": 6, "FollowZoomSpeed": 6 })"},
             {"templates/camera.jsonc", CameraTemplate},
             {"templates/location.jsonc", R"({ "rotation": [0, 45, 0], "GameUnit": {}, "children": [ { "name": "bounds",
                         "TestLocationBounds": { "xMin": -50, "xMax": 50, "zMin": -80, "zMax": 80 } } ] })"},
             {"scenes/bare.jsonc", R"({ "children": [ { "use": "camera", "name": "camera" } ] })"},
             {"scenes/city.jsonc", R"({ "children": [ { "use": "location", "name": "location" },
                         { "use": "camera", "name": "camera", "returnPosition": )" +
                                       std::string(_returnPosition ? "true" : "false") + " }" + more + "] }"}});
        Scenes().LoadNow("city");
        Step();
    }
    // The content is already registered, so opening the scene is enough. Its objects are new, and
    // listeners added to the old ones have to be added again.
    void ReloadCity() {
        Scenes().LoadNow("city");
        Step();
    }

    CameraUnit& CameraOf() const { return *Scenes().FindComponent<CameraUnit>(); }
    CameraCalculatorAbility& Calculator() const { return *CameraOf().GetAbility<CameraCalculatorAbility>(); }
    cr::Camera& Eye() const { return *CameraOf().Camera; }
    float Zoom() const { return Eye().OrthographicSize; }
    Vec3 Pivot() const { return CameraOf().GetTransform().Position(); }
    // Gives the name of the object that carries the current state, such as "idle", "drag" or
    // "pinch", and an empty string while there is no current state.
    std::string State() const {
        const auto* state = CameraOf().GetAbility<CameraStateMachine>()->CurrentState();
        return state ? state->GetObject().Name() : "";
    }
    // In the frame of the bounds: x across the location, z along it.
    Vec3 Local(Vec3 world) const {
        return Scenes().FindComponent<TestLocationBounds>()->GetTransform().InverseTransformPoint(world);
    }
    // Undoes Local. With the location turned 45 degrees about the vertical, local (0, 0, 10) is
    // about (7.07, 0, 7.07) in the world.
    Vec3 World(Vec3 local) const {
        return Scenes().FindComponent<TestLocationBounds>()->GetTransform().TransformPoint(local);
    }
    Vec2 ScreenOf(Vec3 world) const { return Vec2(Eye().WorldToScreenPoint(world)); }
    Vec3 GroundUnder(Vec2 screen) const { return Calculator().RaycastToSurface(screen); }

    void Down(Vec2 point, int64_t finger = 0) {
        _input.QueueTouchDown(finger, point);
        Step();
    }
    void Move(Vec2 point, int64_t finger = 0) {
        _input.QueueTouchMove(finger, point);
        Step();
    }
    void Up(Vec2 point, int64_t finger = 0) {
        _input.QueueTouchUp(finger, point);
        Step();
    }
    // The step after the release leaves time for what the tap sets off to show before the test
    // checks it.
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
        Step();
    }

    static constexpr Vec2 Centre{270, 480};
    Input& _input = System<Input>();
    bool _returnPosition = false;
};

}  // namespace cr
