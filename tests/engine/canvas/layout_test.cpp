/*
 * Builds small canvases from JSON and checks the rectangles that their layouts produce, given as
 * left, bottom, width and height on a screen 1000 wide. The tests then change the tree and lay it
 * out again, through RebuildLayouts or a Step.
 */
#include "engine/canvas/layout/layout_system.h"
#include "support/canvas_test.h"

namespace cr {

namespace {

// Keeps its area as wrapped text does, and counts how often it is asked.
struct WrappingBlock : CanvasElement, ILayoutSource {
    // The height is derived from the width already set, so the layout must settle widths first: at
    // 600 wide it is 60000 / 600 = 100.
    LayoutSize Measure(Axis axis) const override {
        ++Measurements;
        return {.Preferred = axis == Axis::Horizontal ? 1200 : 60000 / GetRectTransform().Width()};
    }

    mutable int Measurements = 0;
};

}  // namespace

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ALineSharesItsRoom) {
    Show(R"({ "RectTransform": { "Anchor": "StretchBottom", "Size": 100 },
              "HorizontalLayout": { "Padding": 10, "Spacing": 20, "Align": "Center" }, "children": [
                { "name": "icon", "RectTransform": { "Size": 60 } },
                { "name": "badge", "RectTransform": { "Anchor": "BottomLeft", "Size": 5 }, "LayoutElement": { "Ignore": true } },
                { "name": "rest", "LayoutElement": { "Flexible": 1 } },
                { "name": "price", "RectTransform": { "Size": [200, 0] } } ] })");
    ExpectOnScreen("icon", {10, 20, 60, 60});
    ExpectOnScreen("badge", {0, 0, 5, 5});
    // Of the 1000, padding takes 20, two gaps 40, the icon 60 and the price 200, which leaves 680.
    // The badge costs neither room nor a gap.
    ExpectOnScreen("rest", {90, 10, 680, 80});
    ExpectOnScreen("price", {790, 10, 200, 80});

    Find("rest").SetActive(false);
    RectOf("price").SetSize(Axis::Horizontal, 100);
    RebuildLayouts();
    ExpectOnScreen("price", {490, 10, 100, 80});
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedLayoutsAndThenRest) {
    Show(R"({ "name": "list", "RectTransform": { "Anchor": "StretchBottom" }, "VerticalLayout": { "Spacing": 10 },
              "SizeFitter": { "Height": true }, "children": [
                { "HorizontalLayout": {}, "children": [ { "RectTransform": { "Size": [400, 30] } }, { "name": "text" } ] },
                { "name": "grid", "GridLayout": { "CellSize": [300, 50], "Spacing": 20 },
                  "children": [ { "repeat": 3 }, { "name": "fourth" } ] } ] })");
    const auto& block = Find("text").AddComponent<WrappingBlock>();
    Step();
    // The text gets 1000 - 400 = 600 and so is 100 high. Three cells and their gaps take 940, the
    // fourth wraps, and the grid is 120 high: 100 + 10 + 120 = 230.
    ExpectOnScreen("list", {0, 0, 1000, 230});
    ExpectOnScreen("text", {400, 130, 600, 100});
    ExpectOnScreen("fourth", {0, 0, 300, 50});

    block.Measurements = 0;
    RectOf("list").SetAnchoredPosition({0, 5});
    Step(5);
    // A move changes no size, so nothing may be measured again.
    EXPECT_EQ(block.Measurements, 0);

    Destroy(&Find("fourth"));
    Step();
    ExpectOnScreen("list", {0, 5, 1000, 160});
}

}  // namespace cr
