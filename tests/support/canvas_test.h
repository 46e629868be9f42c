/*
 * Lets canvas tests lay out a screen from JSON, look its objects up by name, check their place in
 * pixels and touch them. Show has to come first, since the lookups go through the canvas it
 * creates.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace cr {

// An engine whose screen has one pixel to a canvas unit, 1000 by 2778, and a finger to touch it with.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Engine::Current().Screen() = {.Width = 1000, .Height = 2778}; }

    // Puts a canvas with these children on the screen.
    void Show(const std::string& children) {
        LoadContent({{"templates/screen.jsonc", R"({ "Canvas": {}, "children": [)" + children + "] }"}});
        _canvas = Instantiate(GameContent().Template("screen"));
        // Gives the new canvas a frame before the test looks at it.
        Step();
    }

    SceneObject& Find(std::string_view name) { return *Handle(_canvas->Find(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return *Handle(Find(name).GetComponent<T>());
    }
    RectTransform& RectOf(std::string_view name) { return RectTransform::Of(Find(name)); }
    void ExpectOnScreen(std::string_view name, Rect expected) {
        const Rect rect = RectOf(name).ScreenRect();
        EXPECT_THAT((std::array{rect.x, rect.y, rect.width, rect.height}),
                    testing::Pointwise(testing::FloatNear(0.01f),
                                       std::array{expected.x, expected.y, expected.width, expected.height}))
            << name;
    }

    // With zero frames the move loop, and its division by the frame count, is skipped: a tap is
    // touch down, a frame, touch up, a frame.
    void Tap(Vec2 point) { Drag(point, point, 0); }
    void Tap(std::string_view name) { Tap(RectOf(name).ScreenCenter()); }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        System<Input>().QueueTouchDown(0, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // Ten frames move the finger a tenth of the way each, the last landing exactly on the
            // end point.
            System<Input>().QueueTouchMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        System<Input>().QueueTouchUp(0, to);
        Step();
    }

    Handle<SceneObject> _canvas;
};

}  // namespace cr
