/*
 * Checks how anchors, sizes, margins and pivots in JSON turn into screen rectangles, and how these
 * react to a new screen, a direct move or a new parent. The canvas starts out 1000 by 2778.
 */
#include "support/canvas_test.h"

namespace cr {

using RectTransformTest = CanvasTest;

TEST_F(RectTransformTest, AuthoredFormsLandWhereTheySay) {
    Show(R"(
        { "name": "centred", "RectTransform": { "Size": [400, 100] } },
        { "name": "band", "RectTransform": { "Size": [0, 100] } },
        { "name": "inset", "RectTransform": { "Margins": [10, 20, 30, 40] } },
        { "name": "corner", "RectTransform": { "Anchor": "TopRight", "Position": [-40, -40], "Size": 120 } },
        { "name": "pivoted", "RectTransform": { "Anchor": "TopRight", "Margins": 40, "Size": 120, "Pivot": 0.5 } },
        { "name": "footer", "RectTransform": { "Anchor": "StretchBottom", "Size": 200, "Margins": 40 },
          "children": [ { "name": "plain", "children": [ { "name": "filling", "Graphic": {} } ] } ] })");
    ExpectOnScreen("centred", {300, 1339, 400, 100});
    ExpectOnScreen("band", {0, 1339, 1000, 100});
    // Margins run left, top, right, bottom: 1000 - 10 - 30 = 960 and 2778 - 20 - 40 = 2718. In the
    // band above, a size of 0 means the full width.
    ExpectOnScreen("inset", {10, 40, 960, 2718});
    ExpectOnScreen("corner", {840, 2618, 120, 120});
    ExpectOnScreen("pivoted", {840, 2618, 120, 120});
    ExpectOnScreen("filling", {40, 40, 920, 200});
}

TEST_F(RectTransformTest, FollowsTheScreenAndKeepsMovesOfItsTransform) {
    Show(R"({ "name": "safe", "SafeArea": {}, "children": [
              { "name": "gear", "RectTransform": { "Anchor": "TopRight", "Size": 100 } } ] })");
    Find("gear").GetTransform().SetPosition({900, 2778, 0});
    // The anchor is the corner at (1000, 2778), so x = 900 becomes -100.
    EXPECT_EQ(RectOf("gear").AnchoredPosition(), Vec2(-100, 0));

    Engine::Current().Screen() = {.Width = 800, .Height = 1389, .SafeInsets = {0, 0, 0, 39}};
    Step();
    // The scale is the smaller of 800 / 1000 and 1389 / 2778, which is 0.5. The top inset lowers
    // the edge to 1350, so the gear lies at 1350 - 50 = 1300 and 800 - 50 - 50 = 700.
    ExpectOnScreen("gear", {700, 1300, 50, 50});
}

TEST_F(RectTransformTest, CopiesAndMovedObjectsAnchorToTheirNewParent) {
    Show(R"({ "name": "item", "RectTransform": { "Anchor": "BottomLeft", "Position": 10, "Size": 50 } },
            { "name": "box", "RectTransform": { "Anchor": "TopRight", "Size": 200 } })");
    Transform& box = Find("box").GetTransform();
    Instantiate(Find("item"), &box).SetName("copy");
    // The box starts at (800, 2578), and the copy keeps its offset of 10 from that corner. A plain
    // SetParent keeps the offset too, whereas Keep::World keeps the place on screen.
    ExpectOnScreen("copy", {810, 2588, 50, 50});

    Find("copy").SetParent(&_canvas->GetTransform());
    ExpectOnScreen("copy", {10, 10, 50, 50});
    Find("item").SetParent(&box, Keep::World);
    ExpectOnScreen("item", {10, 10, 50, 50});
}

}  // namespace cr
