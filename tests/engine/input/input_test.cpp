/*
 * Queues raw pointer events and checks what each frame then shows of them. Events take effect when
 * a frame is stepped, so the tests count frames as well as values.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace cr {

using InputTest = EngineTest;

TEST_F(InputTest, ClicksThatArriveInOneFrameAreSpreadOverSeveral) {
    Input& input = System<Input>();
    for (const float x : {10.0f, 20.0f}) {
        input.QueueTouchDown(Input::MouseId, {x, 5});
        input.QueueTouchUp(Input::MouseId, {x, 5});
    }
    // Two clicks need four frames: began and ended at 10, then began and ended at 20. The fifth is
    // empty.
    for (const float x : {10.0f, 20.0f}) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Step();
            ASSERT_EQ(input.Touches().size(), 1u);
            EXPECT_EQ(input.Touches()[0].Phase, phase);
            EXPECT_EQ(input.Touches()[0].Position.x, x);
        }
    }
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, FingersMoveApartFromEachOtherAndAreCancelledTogether) {
    Input& input = System<Input>();
    input.QueueTouchDown(7, {0, 0});
    input.QueueTouchDown(3, {50, 0});
    input.QueueTouchMove(3, {60, 0});
    input.QueueTouchMove(3, {70, 0});
    // The first frame begins both touches. Moves of one finger within a frame add up, 50 to 70
    // giving 20, and touches stand in order of arrival, 7 before 3.
    Step(2);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].Delta, Vec2(20, 0));

    input.QueueCancel();
    Step();
    EXPECT_EQ(std::ranges::count(input.Touches(), TouchPhase::Cancelled, &Touch::Phase), 2);
}

TEST_F(InputTest, TheWheelAndTheMiddleButtonPinch) {
    Input& input = System<Input>();
    input.QueueWheel({100, 100}, 1);
    Step(3);
    EXPECT_LT(input.MousePinchDelta(), 0);
    Wait(1);
    EXPECT_FALSE(input.IsMousePinching());

    // The wheel left the pointer at y = 100, so a move to 90 with the button held pinches by 10.
    input.QueueMiddleButton(true);
    input.QueueTouchMove(Input::MouseId, {100, 90});
    Step();
    EXPECT_EQ(input.MousePinchDelta(), 10);
}

}  // namespace cr
