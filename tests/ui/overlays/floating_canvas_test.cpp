/*
 * Checks the arithmetic that clamps an overlay's position, given its size, to the rectangle of its
 * layer.
 */
#include "ui/overlays/floating_canvas.h"

#include <gtest/gtest.h>

namespace cr {
namespace {

TEST(FloatingCanvasTest, AClampHoldsTheOverlayInsideItsLayer) {
    const Rect parent{-500, -400, 1000, 800};
    struct Case {
        ClampType Clamp;
        Vec2 Position;
        Vec2 Size;
        Vec2 Expected;
    };
    // The circle's radius is half the layer's width less half the overlay's: 500 - 50 = 450, so
    // (300, 400) of length 500 shrinks by 0.9. The quad limits each axis by itself: x to 500 - 50
    // and y to -400 + 50.
    for (const auto& [clamp, position, size, expected] : {
             Case{ClampType::Circle, {300, 400}, {100, 100}, {270, 360}},
             Case{ClampType::Circle, {200, 300}, {100, 100}, {200, 300}},
             Case{ClampType::Quad, {600, -390}, {100, 100}, {450, -350}},
             Case{ClampType::Quad, {0, 0}, {1200, 100}, {100, 0}},  // wider than its layer: the lower bound wins
             Case{ClampType::None, {900, 900}, {100, 100}, {900, 900}},
         }) {
        const Vec2 clamped = FloatingCanvas::Clamp(clamp, position, size, parent);
        EXPECT_NEAR(clamped.x, expected.x, 0.01f) << static_cast<int>(clamp);
        EXPECT_NEAR(clamped.y, expected.y, 0.01f) << static_cast<int>(clamp);
    }
}

}  // namespace
}  // namespace cr
