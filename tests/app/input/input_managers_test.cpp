/*
 * Queues touches and wheel turns into the engine's input and checks what PCInputManager and the
 * touch activator make of them. Queued events take effect when a frame is stepped, so each check
 * follows a Step, a Next or a Wait.
 */
#include "app/input/input_managers.h"

#include "engine/input/input.h"
#include "framework/activators/activator_controller.h"
#include "support/engine_test.h"

namespace cr {

// Gives the controller an asset to live in, so that it can be made from JSON by its $type.
class ControllerHolder : public Asset {
    REFLECTED(ControllerHolder, Asset)

public:
    std::shared_ptr<ActivatorController> Controller;
};
DESCRIBE(ControllerHolder) {
    FIELD(Controller);
}

namespace {

class InputManagersTest : public EngineTest {
protected:
    // Steps before it reads, so two calls in a row look at two successive frames.
    InputType Next() {
        Step();
        return _manager.GetInputType();
    }

    Input& _input = System<Input>();
    IInputManager& _manager = _engine->Services().Bind<PCInputManager>();
};

TEST_F(InputManagersTest, FingersDragAndPinchAndSoDoesTheWheel) {
    _input.QueueTouchDown(0, {100, 100});
    EXPECT_EQ(Next(), InputType::Down);
    EXPECT_EQ(Next(), InputType::Drag);
    _input.QueueTouchDown(1, {200, 100});
    EXPECT_EQ(Next(), InputType::Pinch);
    _input.QueueTouchMove(1, {210, 100});
    Step();
    // The centre is halfway between 100 and 210. The delta is the old distance less the new one,
    // 100 - 110 = -10, so spreading fingers gives a negative value. Reading it also resets it,
    // hence the 0 right after.
    EXPECT_EQ(_manager.PinchCenter(), Vec2(155, 100));
    EXPECT_EQ(_manager.PinchDelta(), -10);
    EXPECT_EQ(_manager.PinchDelta(), 0);
    _input.QueueTouchUp(1, {210, 100});
    Step();
    _input.QueueTouchUp(0, {100, 100});
    EXPECT_EQ(Next(), InputType::Up);
    EXPECT_EQ(Next(), InputType::None);

    _input.QueueWheel({30, 40}, 1);
    Step();
    EXPECT_EQ(Next(), InputType::Pinch);
    EXPECT_EQ(_manager.PinchCenter(), Vec2(30, 40));
    EXPECT_LT(_manager.PinchDelta(), 0);
}

TEST_F(InputManagersTest, TheTouchControllerStaysOnForItsDelay) {
    LoadContent({{"touch.jsonc", R"({ "$type": "ControllerHolder",
        "Controller": { "$type": "ScreenTouchActivatorController", "TouchCancelDelay": 0.5 } })"}});
    ActivatorController& controller = *GameContent().Get<ControllerHolder>("touch").Controller;
    controller.Initialize();
    Wait(1);
    EXPECT_FALSE(controller.State());
    // Press and release arrive together, and even so short a touch must switch the controller on
    // for 0.5 seconds: it is on after 0.45 and off after 0.65.
    _input.QueueTouchDown(0, {100, 100});
    _input.QueueTouchUp(0, {100, 100});
    Wait(0.45);
    EXPECT_TRUE(controller.State());
    Wait(0.2);
    EXPECT_FALSE(controller.State());
}

}  // namespace
}  // namespace cr
